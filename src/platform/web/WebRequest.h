#pragma once

#include "platform/web/DownloadHandler.h"
#include "platform/web/Http.h"

#include <QPointer>

class QNetworkReply;

namespace Platform {

/// One HTTP request, sent at construction and aborted at destruction. Its body streams into a download handler through
/// a buffer of bounded size; its state can be polled, and its end is signalled as soon as it happens. Certificates are
/// verified, and redirects are followed unless they lead from https to http.
class WebRequest : public QObject {
    Q_OBJECT

public:
    WebRequest(const HttpRequest& request, std::shared_ptr<DownloadHandler> handler);
    ~WebRequest() override;

    bool IsDone() const { return _isDone; }

    /// Empty unless the request failed; see WebErrors.h.
    QString Error() const { return _error; }

    int ResponseCode() const;

    /// The beginning of what came with an error status. The download handler gets none of it.
    QByteArray ErrorBody() const { return _errorBody; }

    qint64 DownloadedBytes() const { return _downloadedBytes; }

    /// Only then does success prove the body whole: Qt can take a connection lost between two chunks for the end.
    bool HasAnnouncedLength() const { return _contentLength.has_value(); }

    /// From 0 to 1: what the handler says, or else the share of the announced length. 0 when neither is known.
    float DownloadProgress() const;

    const std::shared_ptr<DownloadHandler>& Handler() const { return _handler; }

    /// Stops the transfer now. The request ends with an error once the event loop has its turn.
    void Abort();

    /// Ends when the request is done. Should an owner be destroyed first, it aborts the request and throws OwnerGone.
    QCoro::Task<> Completion(const QObject* owner = nullptr);

signals:
    /// Raised once, never from within the constructor. A receiver may destroy the request.
    void finished();

private:
    void OnReadyRead();
    void OnReplyFinished();
    bool Drain();
    bool DeliverChunks();
    QString ErrorOfReply() const;
    void Fail(const QString& error);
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
