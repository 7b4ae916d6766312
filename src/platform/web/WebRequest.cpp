#include "platform/web/WebRequest.h"

#include "platform/scene/Tasks.h"
#include "platform/web/WebErrors.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QThread>
#include <QTimer>

namespace Platform {
namespace {

/// How far the network may run ahead of the handler.
constexpr qint64 READ_AHEAD = 2 * 1024 * 1024;
constexpr qsizetype LONGEST_ERROR_BODY = 64 * 1024;

/// Requests of the main thread share a manager, and so their connections.
QNetworkAccessManager* ManagerFor(const HttpRequest& request, QObject* requestObject)
{
    if (request.proxy || QThread::currentThread() != QCoreApplication::instance()->thread()) {
        auto* own = new QNetworkAccessManager(requestObject);
        own->setProxy(request.proxy.value_or(QNetworkProxy()));
        return own;
    }
    static QPointer<QNetworkAccessManager> shared;
    if (!shared)
        shared = new QNetworkAccessManager(QCoreApplication::instance());
    return shared;
}

QNetworkRequest ToQt(const HttpRequest& request, const DownloadHandler& handler)
{
    QNetworkRequest result(request.url);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!handler.AcceptsCompression())
        result.setRawHeader("Accept-Encoding", "identity");
    if (request.body)
        result.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    if (!request.userAgent.isEmpty())
        result.setHeader(QNetworkRequest::UserAgentHeader, request.userAgent);
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name, value);
    return result;
}

struct Finished : std::suspend_always {
    WebRequest* request;

    void await_suspend(std::coroutine_handle<> waiting) const
    {
        QObject::connect(request, &WebRequest::finished, request, [waiting] { waiting.resume(); });
    }
};

} // namespace

WebRequest::WebRequest(const HttpRequest& request, std::shared_ptr<DownloadHandler> handler)
    : _handler(std::move(handler))
{
    // Qt would read local files and resources just as well, and addresses can come from a server.
    if (request.url.scheme() != "http" && request.url.scheme() != "https") {
        Fail(WebErrors::UNSUPPORTED_PROTOCOL);
        return;
    }

    QNetworkAccessManager* manager = ManagerFor(request, this);
    const QNetworkRequest qtRequest = ToQt(request, *_handler);
    _reply = request.body ? manager->post(qtRequest, *request.body) : manager->get(qtRequest);
    _reply->setReadBufferSize(READ_AHEAD);
    connect(_reply, &QNetworkReply::readyRead, this, &WebRequest::OnReadyRead);
    // Queued, so that whoever goes on from here does not do so inside Qt's networking code.
    connect(_reply, &QNetworkReply::finished, this, &WebRequest::OnReplyFinished, Qt::QueuedConnection);

    if (request.timeout.count() > 0)
        QTimer::singleShot(request.timeout, this, [this] { Finish(WebErrors::TIMED_OUT); });
}

WebRequest::~WebRequest()
{
    StopTransfer();
    delete _reply;
}

int WebRequest::ResponseCode() const
{
    return _reply ? _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

float WebRequest::DownloadProgress() const
{
    float progress = _handler->GetProgress();
    if (progress == 0 && _contentLength > 0)
        progress = float(double(_downloadedBytes) / double(*_contentLength));
    return std::min(progress, 1.0F);
}

QCoro::Task<> WebRequest::Completion(const QObject* owner)
{
    if (_isDone)
        co_return;

    const QPointer<const QObject> livingOwner = owner;
    if (owner)
        connect(owner, &QObject::destroyed, this, &WebRequest::Abort);
    const Finished finished{{}, this};
    co_await finished;
    if (owner && !livingOwner)
        throw OwnerGone{};
}

void WebRequest::Abort()
{
    Fail(WebErrors::ABORTED);
}

void WebRequest::OnReadyRead()
{
    if (!Drain())
        Fail(WebErrors::NOT_STORED);
}

void WebRequest::OnReplyFinished()
{
    if (_isDone || !_reply->isOpen())
        return;

    QString error = Drain() ? ErrorOfReply() : WebErrors::NOT_STORED;
    try {
        if (error.isEmpty())
            _handler->CompleteContent();
    } catch (const std::exception&) {
        error = WebErrors::NOT_STORED;
    }
    Finish(error);
}

bool WebRequest::Drain()
{
    if (ResponseCode() >= 300) {
        _errorBody += _reply->readAll().left(LONGEST_ERROR_BODY - _errorBody.size());
        return true;
    }
    try {
        return DeliverChunks();
    } catch (const std::exception&) {
        return false;
    }
}

bool WebRequest::DeliverChunks()
{
    // The length of a compressed body says nothing about the bytes that come out of it.
    const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
    if (!_contentLength && length.isValid() && !_reply->hasRawHeader("Content-Encoding")) {
        _contentLength = length.toLongLong();
        _handler->ReceiveContentLength(*_contentLength);
    }

    const std::span<char> buffer = _handler->Buffer();
    for (qint64 count = 0; (count = _reply->read(buffer.data(), std::ssize(buffer))) > 0;) {
        _downloadedBytes += count;
        if (!_handler->ReceiveData({buffer.data(), count}))
            return false;
    }
    return true;
}

QString WebRequest::ErrorOfReply() const
{
    const int status = ResponseCode();
    if (status >= 400 || (status >= 300 && _reply->error() == QNetworkReply::NoError))
        return WebErrors::OfStatus(status);
    if (_reply->error() != QNetworkReply::NoError)
        return WebErrors::OfNetworkError(_reply->error());
    if (status == 0 || (status != 204 && _downloadedBytes < _contentLength))
        return WebErrors::CONNECTION_LOST;
    return {};
}

void WebRequest::Fail(const QString& error)
{
    StopTransfer();
    QMetaObject::invokeMethod(
        this, [this, error] { Finish(error); }, Qt::QueuedConnection);
}

void WebRequest::Finish(const QString& error)
{
    if (std::exchange(_isDone, true))
        return;
    _error = error;
    StopTransfer();
    emit finished();
}

void WebRequest::StopTransfer()
{
    if (!_reply)
        return;
    _reply->disconnect(this);
    _reply->abort();
    _reply->QIODevice::close();
}

} // namespace Platform
