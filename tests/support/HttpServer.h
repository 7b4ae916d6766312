#pragma once

#include <QHash>
#include <QTcpServer>
#include <QThread>
#include <QUrl>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace Testing {

/// A loopback HTTP server that records what it is asked and answers as the test says; "200 OK" with no body until then.
/// It has a thread of its own, so it also answers a caller that blocks.
///
///     HttpServer server;
///     server.Answer({.body = R"({"latestVersion":"2.0"})"});
///     ... server.Url("/api") ...
///     EXPECT_EQ(server.Requests().at(0).Header("User-Agent"), "OZEL");
class HttpServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target;                     ///< path and query, as sent
        QHash<QByteArray, QByteArray> headers; ///< by their names in lower case
        QByteArray body;

        QByteArray Header(const QByteArray& name) const { return headers.value(name.toLower()); }
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray headers;                    ///< whole lines, each with its "\r\n"
        std::optional<qint64> announcedLength; ///< the body's own by default; none is announced when negative
        std::optional<qint64> holdAfter;       ///< sends only so many bytes of the body until Release()
    };

    HttpServer();
    ~HttpServer();

    /// Without a path, "http://127.0.0.1:PORT".
    QUrl Url(const QString& path = {}) const;

    void Answer(const Reply& reply);
    /// The function runs on the server's thread.
    void AnswerWith(std::function<Reply(const Request&)> answer);

    /// Sends the rest of the replies that are being held.
    void Release();

    std::vector<Request> Requests() const;

private:
    void Read(QTcpSocket* socket);
    void Respond(QTcpSocket* socket, const Request& request);

    QThread _thread;
    QTcpServer* _listener;
    quint16 _port = 0;
    std::vector<std::function<void()>> _held;

    mutable std::mutex _mutex;
    std::function<Reply(const Request&)> _answer;
    std::vector<Request> _requests;
};

} // namespace Testing
