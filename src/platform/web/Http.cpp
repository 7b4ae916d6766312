#include "platform/web/Http.h"

#include "platform/web/WebRequest.h"

#include <QThread>

namespace Platform {

QCoro::Task<HttpResponse> Fetch(HttpRequest request, QObject* owner)
{
    const auto buffer = std::make_shared<BufferDownloadHandler>();
    // Should the owner delete the request first, this coroutine never gets to the end of its scope.
    const auto running = std::make_unique<WebRequest>(request, buffer, owner);
    co_await running->Completion();

    HttpResponse response;
    response.status = running->ResponseCode();
    response.body = running->ResponseCode() < 300 ? buffer->GetData() : running->ErrorBody();
    response.error = running->Error();
    co_return response;
}

HttpResponse FetchBlocking(const HttpRequest& request)
{
    HttpResponse response;
    const std::unique_ptr<QThread> thread(QThread::create([&] { response = QCoro::waitFor(Fetch(request)); }));
    thread->start();
    thread->wait();
    return response;
}

} // namespace Platform
