#pragma once

#include <QPointer>

#include <memory>
#include <stdexcept>
#include <stop_token>

namespace Platform {
class WebRequest;
}

namespace VONK::AsyncWww {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : runtime_error("The operation was canceled.") {}
};

class CancellationHandler;

/// Shared by an operation and whoever may want to stop it. Every operation also takes a null one.
using CancellationHandlerPtr = std::shared_ptr<CancellationHandler>;

/// Stops one whole operation: its running download, its running extraction and all that would follow them.
/// Cancel on the main thread; any thread may ask.
class CancellationHandler {
public:
    explicit CancellationHandler(std::stop_source cancellationTokenSource = {});

    static CancellationHandlerPtr BuildInstanceIfNull(CancellationHandlerPtr handler);

    /// An extraction registers itself through a callback on this source's token.
    std::stop_source CancellationTokenSource() const { return _cancellationTokenSource; }

    void SetWebRequest(Platform::WebRequest* request);

    bool IsCancellationRequested() const { return _cancellationTokenSource.stop_requested(); }
    void ThrowIfCancellationRequested() const;

    /// Deletes the partial file of a running download at once. The operation ends by the next frame.
    void Cancel();

    /// Aborts the registered request.
    void Dispose();

private:
    std::stop_source _cancellationTokenSource;
    QPointer<Platform::WebRequest> _webRequest;
};

} // namespace VONK::AsyncWww

namespace VONK::FileSync {
using AsyncWww::CancellationHandler;
using AsyncWww::CancellationHandlerPtr;
using AsyncWww::OperationCanceledException;
} // namespace VONK::FileSync
