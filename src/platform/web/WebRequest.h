#pragma once

#include "platform/web/DownloadHandler.h"
#include "platform/web/Http.h"

#include <QPointer>

#include <coroutine>

class QNetworkReply;

namespace Platform {

/// One HTTP request, sent at construction and aborted at destruction. Its body streams into a download handler through
/// a buffer of bounded size; its state can be polled, and its end is signalled as soon as it happens. Certificates are
/// verified, and redirects are followed unless they lead from https to http.
class WebRequest : public QObject {
    Q_OBJECT

public:
    WebRequest(const HttpRequest& request, std::shared_ptr<DownloadHandler> handler, QObject* parent = nullptr);
    ~WebRequest() override;

    bool IsDone() const { return _isDone; }

    /// Empty unless the request failed; see WebErrors.h.
    QString Error() const { return _error; }

    int ResponseCode() const;
    QByteArray ResponseHeader(const QByteArray& name) const;

    /// The beginning of what came with an error status. The download handler gets none of it.
    QByteArray ErrorBody() const { return _errorBody; }

    qint64 DownloadedBytes() const { return _downloadedBytes; }

    /// From 0 to 1: what the handler says, or else the share of the announced length. 0 when neither is known.
    float DownloadProgress() const;

    const std::shared_ptr<DownloadHandler>& Handler() const { return _handler; }

    /// `co_await request.Completion()` goes on once the request is done, and never if it is destroyed before.
    auto Completion()
    {
        struct Awaiter {
            WebRequest* request;

            bool await_ready() const { return request->IsDone(); }
            void await_suspend(std::coroutine_handle<> caller) const
            {
                connect(request, &WebRequest::finished, request, [caller] { caller.resume(); });
            }
            void await_resume() const {}
        };
        return Awaiter{this};
    }

signals:
    /// Raised once, never from within the constructor. A receiver may destroy the request.
    void finished();

private:
    void OnReadyRead();
    void OnReplyFinished();
    bool Drain();
    bool DeliverChunks();
    QString ErrorOfReply() const;
    void Finish(const QString& error);
    void StopTransfer();

    std::shared_ptr<DownloadHandler> _handler;
    QPointer<QNetworkReply> _reply;
    std::optional<qint64> _contentLength;
    qint64 _downloadedBytes = 0;
    QByteArray _errorBody;
    QString _error;
    bool _isDone = false;
};

} // namespace Platform
