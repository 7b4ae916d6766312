#pragma once

#include "sync/client/IFileSyncClient.h"

namespace VONK::FileSync {

struct Request;

/// Speaks the service's protocol: each call is one POST of JSON, signed with an HMAC of its bytes.
/// Callers use it as an IFileSyncClient, which has the default arguments.
class FileSyncClient : public IFileSyncClient {
    Q_OBJECT

public:
    static constexpr char AUTH_HASH_NAME[] = "X-Auth-Hash";

    FileSyncClient(QUrl apiUri, QByteArray apiKey, PlatformType platform, int dataVersion = 0,
                   QString customParameter = {});
    FileSyncClient(QUrl apiUri, QByteArray apiKey, PlatformType platform, int dataVersion, QString customParameter,
                   std::unique_ptr<AsyncWww::IWwwAsync> www);

    PlatformType Platform() const override { return _platform; }
    int DataVersion() const override { return _dataVersion; }
    QString CustomParameter() const override { return _customParameter; }

    QCoro::Task<QByteArray> GetFileAsync(QString path, CancellationHandlerPtr handler, float timeOutTime) override;
    QCoro::Task<BodyLength> DownloadFileAsync(QString path, QString savePath, CancellationHandlerPtr handler,
                                              float timeOutTime, qsizetype bufferSize,
                                              AsyncWww::ProgressSink onProgress) override;
    QCoro::Task<BodyLength> DownloadFileWithFileLinkAsync(QString link, QString savePath,
                                                          CancellationHandlerPtr handler, float timeOutTime,
                                                          qsizetype bufferSize,
                                                          AsyncWww::ProgressSink onProgress) override;
    QCoro::Task<qint64> GetSize(QString path, CancellationHandlerPtr handler, float timeOutTime) override;
    QCoro::Task<ResourceMetaData> GetMetaDataAsync(QString path, CancellationHandlerPtr handler, float timeOutTime,
                                                   bool deep) override;
    QCoro::Task<std::vector<ResourceFileLink>> GetFileLinksAsync(std::vector<int> fileIds,
                                                                 CancellationHandlerPtr handler, float timeOutTime,
                                                                 bool includeServerUrl) override;

private:
    AsyncWww::WwwRequest Signed(const Request& request, CancellationHandlerPtr handler, float timeOutTime) const;
    QCoro::Task<QByteArray> Post(const Request& request, CancellationHandlerPtr handler, float timeOutTime);
    QCoro::Task<BodyLength> Download(AsyncWww::WwwRequest request, QString savePath, qsizetype bufferSize);

    QByteArray _apiToken;
    QUrl _apiUri;
    std::unique_ptr<AsyncWww::IWwwAsync> _www;
    PlatformType _platform;
    int _dataVersion;
    QString _customParameter;
};

} // namespace VONK::FileSync
