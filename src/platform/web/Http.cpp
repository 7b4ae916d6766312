#include "platform/web/Http.h"

#include "platform/web/WebRequest.h"

#include <QThread>

namespace Platform {

QCoro::Task<HttpResponse> Fetch(HttpRequest request, QObject* owner)
{
    const auto buffer = std::make_shared<BufferDownloadHandler>();
    WebRequest running(request, buffer);
    co_await running.Completion(owner);

    HttpResponse response;
    response.status = running.ResponseCode();
    response.body = running.ResponseCode() < 300 ? buffer->GetData() : running.ErrorBody();
    response.error = running.Error();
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
