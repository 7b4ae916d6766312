/*
 * Accepts connections on a loopback port and answers them with scripted replies, on a thread of
 * its own. A request gathers in its socket until Parse finds it whole; then Respond records it,
 * asks the current answer function and writes the result. The mutex guards what the test's thread
 * shares with the server's: the answer and the recorded requests. Held replies need no lock,
 * because Release hands its work to the server's thread.
 */
#include "support/HttpServer.h"

#include <QPointer>
#include <QTcpSocket>

namespace Testing {
namespace {

/// None while parts of it are still to come.
std::optional<HttpServer::Request> Parse(const QByteArray& received)
{
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    QByteArrayList lines = received.left(headEnd).split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');
    HttpServer::Request request{.method = start.value(0), .target = start.value(1), .body = received.mid(headEnd + 4)};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    // A missing header counts as 0, so a GET is whole as soon as its head is.
    if (request.body.size() < request.Header("Content-Length").toLongLong())
        return std::nullopt;
    return request;
}

} // namespace

HttpServer::HttpServer() : _listener(new QTcpServer)
{
    // Set before listening, so that no request meets an empty function.
    Answer({});
    if (!_listener->listen(QHostAddress::LocalHost))
        throw std::runtime_error(_listener->errorString().toStdString());
    _port = _listener->serverPort();

    QObject::connect(_listener, &QTcpServer::newConnection, _listener, [this] {
        while (QTcpSocket* socket = _listener->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    QObject::connect(&_thread, &QThread::finished, _listener, &QObject::deleteLater);
    // Moved after listen, so that a failure throws in the constructor and the port is fixed before
    // another thread runs.
    _listener->moveToThread(&_thread);
    _thread.start();
}

HttpServer::~HttpServer()
{
    _thread.quit();
    _thread.wait();
}

QUrl HttpServer::Url(const QString& path) const
{
    return QString("http://127.0.0.1:%1").arg(_port) + path;
}

void HttpServer::Answer(const Reply& reply)
{
    AnswerWith([reply](const Request&) { return reply; });
}

void HttpServer::AnswerWith(std::function<Reply(const Request&)> answer)
{
    const std::scoped_lock lock(_mutex);
    _answer = std::move(answer);
}

void HttpServer::Release()
{
    // Queued to the server's thread. The list is emptied first, so a second call sends nothing
    // twice.
    QMetaObject::invokeMethod(_listener, [this] {
        for (const auto& sendRest : std::exchange(_held, {}))
            sendRest();
    });
}

std::vector<HttpServer::Request> HttpServer::Requests() const
{
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void HttpServer::Read(QTcpSocket* socket)
{
    // Peeking leaves a partial request in the socket, to be parsed from its start again when more
    // arrives.
    if (const auto request = Parse(socket->peek(socket->bytesAvailable()))) {
        socket->readAll();
        Respond(socket, *request);
    }
}

void HttpServer::Respond(QTcpSocket* socket, const Request& request)
{
    std::unique_lock lock(_mutex);
    _requests.push_back(request);
    // Copied, then called without the lock, so the function itself may call Requests or Answer;
    // the mutex is not recursive.
    const auto answer = _answer;
    lock.unlock();
    const Reply reply = answer(request);

    socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\nConnection: close\r\n" + reply.headers);
    if (const qint64 length = reply.announcedLength.value_or(reply.body.size()); length >= 0)
        socket->write("Content-Length: " + QByteArray::number(length) + "\r\n");
    // With holdAfter at 2, "never" goes out as "ne" while "ver" waits. Without it no body is
    // written here, and sendRest writes all of it.
    socket->write("\r\n" + reply.body.left(reply.holdAfter.value_or(0)));

    // The client may hang up before Release. Its socket is then deleted and the QPointer is null.
    const auto sendRest = [client = QPointer(socket), rest = reply.body.mid(reply.holdAfter.value_or(0))] {
        if (client) {
            client->write(rest);
            client->disconnectFromHost();
        }
    };
    if (reply.holdAfter)
        _held.emplace_back(sendRest);
    else
        sendRest();
}

} // namespace Testing
