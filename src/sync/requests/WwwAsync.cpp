/*
 * Runs web requests as coroutines and hands back their result as text, bytes, an asset bundle, an
 * image or a file on disk. The typed getters end in GetResponseAsync, which waits for the request
 * while Poll looks at it frame by frame. Poll leaves an exception it caught in the Watch that both
 * share and aborts the request; GetResponseAsync throws it again after completion.
 */
#include "sync/requests/WwwAsync.h"

#include "platform/scene/EachFrame.h"
#include "sync/requests/ToFileDownloadHandler.h"
#include "sync/requests/WwwAsyncException.h"
#include "sync/zip/AssetBundle.h"

#include <QScopeGuard>

namespace VONK::AsyncWww {

using Platform::WebRequest;

/// What is remembered about a running request from one frame to the next.
struct WwwAsync::Watch {
    CancellationHandlerPtr cancellationHandler;
    float timeOutTime = 0;
    ProgressSink onProgress;
    qint64 previousBytes = 0;
    // Frame time added up since the byte count last changed, so a slow download that keeps moving
    // does not time out.
    double idleTime = 0;
    std::exception_ptr failure;
};

namespace {

Platform::HttpRequest ToHttp(const WwwRequest& request)
{
    if (request.headers && !request.postData)
        throw std::logic_error("The method or operation is not implemented.");
    return {.url = request.uri, .body = request.postData, .headers = request.headers.value_or(Platform::HttpHeaders())};
}

} // namespace

QCoro::Task<std::unique_ptr<WebRequest>>
WwwAsync::GetResponseAsync(WwwRequest request, std::shared_ptr<Platform::DownloadHandler> downloadHandler)
{
    if (!downloadHandler)
        downloadHandler = std::make_shared<Platform::BufferDownloadHandler>();
    // Null for any other handler, which leaves the guard below with nothing to do.
    auto* file = dynamic_cast<ToFileDownloadHandler*>(downloadHandler.get());
    auto partialFileRemover = qScopeGuard([file] {
        if (file)
            file->Cancel();
    });

    Watch watch{CancellationHandler::BuildInstanceIfNull(request.cancellationHandler), request.timeOutTime,
                std::move(request.onProgress)};
    // A request cancelled beforehand ends here, before a WebRequest exists.
    watch.cancellationHandler->ThrowIfCancellationRequested();
    auto running = std::make_unique<WebRequest>(ToHttp(request), downloadHandler);
    watch.cancellationHandler->SetWebRequest(running.get());

    {
        // The block ends the polling before running is moved out, as the callback holds running
        // and watch by reference.
        const Platform::EachFrame polling(this, [&] { Poll(*running, watch); });
        co_await running->Completion(this);
    }

    // The order decides which failure the caller sees: a time-out arrives as RequestTimeout even
    // if the abort also left an error text.
    if (file && file->CurrentException())
        std::rethrow_exception(file->CurrentException());
    watch.cancellationHandler->ThrowIfCancellationRequested();
    if (watch.failure)
        std::rethrow_exception(watch.failure);
    if (!running->Error().isEmpty())
        throw WwwAsyncException(running->Error());

    partialFileRemover.dismiss();
    co_return running;
}

void WwwAsync::Poll(WebRequest& running, Watch& watch)
{
    try {
        watch.cancellationHandler->ThrowIfCancellationRequested();
        const qint64 bytes = running.DownloadedBytes();
        // With a time-out of 10 and frames of 0.5, twenty frames without a new byte reach 10.0 and
        // pass; the next one throws.
        if (bytes != std::exchange(watch.previousBytes, bytes)) {
            watch.idleTime = 0;
            const ProgressInfo progress{running.DownloadProgress(), bytes};
            if (watch.onProgress)
                watch.onProgress(progress);
            emit downloadedBytesChanged(bytes);
            emit progressChanged(progress);
        } else if ((watch.idleTime += Platform::Time::Delta()) > watch.timeOutTime) {
            throw RequestTimeout();
        }
    } catch (const std::exception&) {
        // An exception from the progress sink lands here too and ends the request in the same way.
        watch.failure = std::current_exception();
        running.Abort();
    }
}

QCoro::Task<QString> WwwAsync::GetStringAsync(WwwRequest request)
{
    const QByteArray bytes = co_await GetBytesAsync(request);
    co_return QString::fromUtf8(bytes);
}

QCoro::Task<QByteArray> WwwAsync::GetBytesAsync(WwwRequest request)
{
    // Held here as well, since the response is dropped when the await ends and the data is read
    // after that.
    const auto buffer = std::make_shared<Platform::BufferDownloadHandler>();
    co_await GetResponseAsync(request, buffer);
    co_return buffer->GetData();
}

QCoro::Task<std::shared_ptr<AssetBundle>> WwwAsync::GetAssetBundleAsync(WwwRequest request)
{
    const QByteArray bytes = co_await GetBytesAsync(request);
    co_return AssetBundle::LoadFromMemory(bytes);
}

QCoro::Task<QImage> WwwAsync::GetTextureAsync(WwwRequest request)
{
    const QByteArray bytes = co_await GetBytesAsync(request);
    // Bytes that are no readable image give a null QImage, not an exception.
    co_return QImage::fromData(bytes);
}

QCoro::Task<BodyLength> WwwAsync::DownloadBytesToPath(WwwRequest request, QString savePath, qsizetype bufferSize)
{
    const auto file = std::make_shared<ToFileDownloadHandler>(bufferSize, savePath);
    const auto response = co_await GetResponseAsync(request, file);
    co_return response->HasAnnouncedLength() ? BodyLength::Checked : BodyLength::Unchecked;
}

} // namespace VONK::AsyncWww
