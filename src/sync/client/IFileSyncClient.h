#pragma once

#include "sync/client/ResourceMetaData.h"
#include "sync/requests/IWwwAsync.h"

namespace VONK::FileSync {

using AsyncWww::BodyLength;
using AsyncWww::DEFAULT_BUFFER_SIZE;
using AsyncWww::DEFAULT_TIME_OUT;

/// The file-sync service as the synchroniser sees it. Nothing is retried. Besides the failures of IWwwAsync the
/// operations throw FileSyncClientException and ResponseFormatException.
class IFileSyncClient : public QObject {
    Q_OBJECT

public:
    virtual PlatformType Platform() const = 0;
    virtual int DataVersion() const = 0;
    virtual QString CustomParameter() const = 0;

    virtual QCoro::Task<QByteArray> GetFileAsync(QString path, CancellationHandlerPtr cancellationHandler = {},
                                                 float timeOutTime = DEFAULT_TIME_OUT) = 0;

    virtual QCoro::Task<BodyLength> DownloadFileAsync(QString path, QString savePath,
                                                      CancellationHandlerPtr cancellationHandler = {},
                                                      float timeOutTime = DEFAULT_TIME_OUT,
                                                      qsizetype bufferSize = DEFAULT_BUFFER_SIZE,
                                                      AsyncWww::ProgressSink onProgress = {}) = 0;

    /// A relative link is resolved against the service's address. Only http and https are followed.
    virtual QCoro::Task<BodyLength> DownloadFileWithFileLinkAsync(QString link, QString savePath,
                                                                  CancellationHandlerPtr cancellationHandler = {},
                                                                  float timeOutTime = DEFAULT_TIME_OUT,
                                                                  qsizetype bufferSize = DEFAULT_BUFFER_SIZE,
                                                                  AsyncWww::ProgressSink onProgress = {}) = 0;

    virtual QCoro::Task<qint64> GetSize(QString path, CancellationHandlerPtr cancellationHandler = {},
                                        float timeOutTime = DEFAULT_TIME_OUT) = 0;

    virtual QCoro::Task<ResourceMetaData> GetMetaDataAsync(QString path,
                                                           CancellationHandlerPtr cancellationHandler = {},
                                                           float timeOutTime = DEFAULT_TIME_OUT, bool deep = true) = 0;

    virtual QCoro::Task<std::vector<ResourceFileLink>>
    GetFileLinksAsync(std::vector<int> fileIds, CancellationHandlerPtr cancellationHandler = {},
                      float timeOutTime = DEFAULT_TIME_OUT, bool includeServerUrl = false) = 0;

signals:
    void downloadedBytesChanged(qint64 downloadedBytes);
    void progressChanged(const VONK::AsyncWww::ProgressInfo& progress);
};

} // namespace VONK::FileSync
