#pragma once

#include "platform/web/WebRequest.h"
#include "sync/requests/CancellationHandler.h"

#include <QImage>

namespace VONK {
class AssetBundle;
}

namespace VONK::AsyncWww {

/// Seconds of frame time without a received byte, after which a request fails with "Timeout".
inline constexpr float DEFAULT_TIME_OUT = 10.0F;
inline constexpr qsizetype DEFAULT_BUFFER_SIZE = Platform::DownloadHandler::DEFAULT_BUFFER_SIZE;

struct ProgressInfo {
    float progress = 0;
    qint64 downloadedBytes = 0;
};

/// Told what a running request has received so far, at most once a frame.
using ProgressSink = std::function<void(const ProgressInfo&)>;

/// A body whose length the server did not announce may have been cut short unnoticed.
enum class BodyLength { Checked, Unchecked };

/// What to ask for and how to wait for it.
struct WwwRequest {
    QUrl uri;
    std::optional<QByteArray> postData;           ///< a GET without it
    std::optional<Platform::HttpHeaders> headers; ///< for a POST only
    CancellationHandlerPtr cancellationHandler;
    float timeOutTime = DEFAULT_TIME_OUT;
    /// For a caller that runs several requests at once: the signals below do not say which one they are about.
    ProgressSink onProgress;
};

/// Web requests that can be awaited, watched and cancelled. They throw WwwAsyncException for an error of the request,
/// RequestTimeout, OperationCanceledException, or the failure of writing the file.
class IWwwAsync : public QObject {
    Q_OBJECT

public:
    /// Without a download handler the body is kept in memory.
    virtual QCoro::Task<std::unique_ptr<Platform::WebRequest>>
    GetResponseAsync(WwwRequest request, std::shared_ptr<Platform::DownloadHandler> downloadHandler = {}) = 0;

    virtual QCoro::Task<QString> GetStringAsync(WwwRequest request) = 0;
    virtual QCoro::Task<QByteArray> GetBytesAsync(WwwRequest request) = 0;

    /// Both are null when the body cannot be decoded.
    virtual QCoro::Task<std::shared_ptr<AssetBundle>> GetAssetBundleAsync(WwwRequest request) = 0;
    virtual QCoro::Task<QImage> GetTextureAsync(WwwRequest request) = 0;

    /// Leaves the whole body in the file, or no file at all.
    virtual QCoro::Task<BodyLength> DownloadBytesToPath(WwwRequest request, QString savePath,
                                                        qsizetype bufferSize = DEFAULT_BUFFER_SIZE) = 0;

signals:
    /// Both at the end of each frame in which a running request has received something.
    void downloadedBytesChanged(qint64 downloadedBytes);
    void progressChanged(const VONK::AsyncWww::ProgressInfo& progress);
};

} // namespace VONK::AsyncWww
