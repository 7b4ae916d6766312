/*
 * Links a stop source with the web request now running, so that one Cancel reaches both. Cancel
 * discards a partial download and requests the stop, whereas Dispose aborts the request without
 * requesting a stop.
 */
#include "sync/requests/CancellationHandler.h"

#include "platform/web/WebRequest.h"
#include "sync/requests/ToFileDownloadHandler.h"

namespace VONK::AsyncWww {

CancellationHandler::CancellationHandler(std::stop_source cancellationTokenSource)
    : _cancellationTokenSource(std::move(cancellationTokenSource))
{}

CancellationHandlerPtr CancellationHandler::BuildInstanceIfNull(CancellationHandlerPtr handler)
{
    return handler ? std::move(handler) : std::make_shared<CancellationHandler>();
}

void CancellationHandler::SetWebRequest(Platform::WebRequest* request)
{
    _webRequest = request;
}

void CancellationHandler::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw OperationCanceledException();
}

void CancellationHandler::Cancel()
{
    // A finished request is passed over, so its completed file stays. Handlers of another type
    // have no file to delete here.
    if (_webRequest && !_webRequest->IsDone()) {
        if (auto* file = dynamic_cast<ToFileDownloadHandler*>(_webRequest->Handler().get()))
            file->Cancel();
    }
    // Callbacks registered on the token run inside this call, on this thread.
    _cancellationTokenSource.request_stop();
}

void CancellationHandler::Dispose()
{
    // Cleared before the abort, so a repeated call finds nothing to abort.
    if (const auto request = std::exchange(_webRequest, nullptr))
        request->Abort();
}

} // namespace VONK::AsyncWww
