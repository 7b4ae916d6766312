/*
 * Serves a folder over HTTP on the loopback interface and can be told to answer badly. Signed POST
 * requests carry the protocol's calls and GET requests fetch files by id; both meet in Serve(),
 * which consults the fault rule, sends an answer and logs the call. Bodies are streamed after
 * Serve() has returned, and that is where a stalled or cut reply goes wrong. Handlers run on the
 * library's threads, so the rule, its generation and the log are used under one mutex there.
 */
#include "sample/server/FileSyncServer.h"

#include "sample/server/Protocol.h"

#include <QRandomGenerator>

#include <httplib.h>

using namespace std::chrono_literals;

namespace Sample {
namespace {

constexpr char LOOPBACK[] = "127.0.0.1";
// In bytes; written out in hexadecimal it takes twice as many digits.
constexpr qsizetype KEY_SIZE = 20;
constexpr size_t CHUNK_SIZE = 256 * 1024;
constexpr size_t LARGEST_REQUEST = 16 * 1024 * 1024;
constexpr size_t KEPT_ALIVE_REQUESTS = 100'000;

// Returns the port in use. Port 0 lets the system choose a free one, which is why the caller has
// to store the result.
int Bind(httplib::Server& http, quint16 port)
{
    // The library's default would also let a second server share the port.
    http.set_socket_options([](socket_t socket) {
        // SO_REUSEADDR allows a restart on the same port while old connections are still fading
        // out.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int bound = port == 0 ? http.bind_to_any_port(LOOPBACK) : http.bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0)
        throw std::runtime_error("Cannot listen on port " + std::to_string(port));
    return bound;
}

} // namespace

FileSyncServer::FileSyncServer(const QString& folder, QByteArray apiKey, quint16 port, bool keepsConnectionsAlive)
    : _tree(folder), _apiKey(std::move(apiKey)), _http(std::make_unique<httplib::Server>())
{
    if (_apiKey.size() != KEY_SIZE)
        throw std::invalid_argument("The API key must be 40 hexadecimal digits.");

    _http->Post("/", [this](const httplib::Request& request, httplib::Response& response) {
        const auto body = QByteArray::fromStdString(request.body);
        // The signature covers the raw body, so it is checked before anything is parsed. A body
        // with a wrong signature gets 403 whether or not it is a valid call.
        if (!Protocol::IsSigned(body, QByteArray::fromStdString(request.get_header_value("X-Auth-Hash")), _apiKey))
            Send(Answer::Error(403, "InvalidAuthHash"), response);
        else if (const auto call = Protocol::ReadCall(body))
            Serve(*call, response);
        else
            Send(Answer::Error(400, "InvalidRequest"), response);
    });
    _http->Get(QString(R"(/%1(\d{1,10}))").arg(Protocol::LINK_PREFIX).toStdString(),
               [this](const httplib::Request& request, httplib::Response& response) {
                   const int id = QString::fromStdString(request.matches[1]).toInt();
                   // An id without a file gives an empty path. The request still goes through
                   // Serve(), so it meets the faults and is logged like the others.
                   Serve({.method = "GET", .path = _tree.PathOf(id).value_or("")}, response);
               });

    // A maximum of one request makes the server close the connection after each reply.
    if (keepsConnectionsAlive)
        _http->set_keep_alive_max_count(KEPT_ALIVE_REQUESTS).set_keep_alive_timeout(5);
    else
        _http->set_keep_alive_max_count(1).set_keep_alive_timeout(1);
    _http->set_tcp_nodelay(true).set_write_timeout(60s).set_payload_max_length(LARGEST_REQUEST);
    // Binding happens before the thread starts, so a port in use throws here and leaves no
    // listener behind. The handlers are in place by then too.
    _port = Bind(*_http, port);

    _listener = std::jthread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) // until then, stop() would be ignored
        std::this_thread::sleep_for(1ms);
}

FileSyncServer::~FileSyncServer()
{
    _http->stop();
    // A stalled reply would otherwise occupy its thread for as long as its client stays connected,
    // and the listener could not finish.
    ClearFaults();
}

QByteArray FileSyncServer::NewKey()
{
    // Five words of 4 bytes make up the 20 bytes. The returned array copies them, so it does not
    // depend on this local buffer.
    std::array<quint32, KEY_SIZE / sizeof(quint32)> words;
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return {reinterpret_cast<const char*>(words.data()), KEY_SIZE};
}

QUrl FileSyncServer::Uri() const
{
    return QString("http://%1:%2/").arg(LOOPBACK).arg(_port);
}

void FileSyncServer::SetFaults(FaultRule rule)
{
    const std::scoped_lock lock(_mutex);
    _faults = std::move(rule);
    // The new generation wakes the replies that stall under the old rule, even if the new rule
    // stalls as well.
    ++_faultGeneration;
}

// There is only one rule at a time: failing a second path makes the first one work again.
void FileSyncServer::FailDownload(const QString& path, const Fault& fault)
{
    SetFaults(
        [=](const Call& call) { return call.IsDownload() && call.path == path ? std::optional(fault) : std::nullopt; });
}

void FileSyncServer::FailEverything(const Fault& fault)
{
    SetFaults([=](const Call&) { return fault; });
}

std::vector<Call> FileSyncServer::Calls() const
{
    const std::scoped_lock lock(_mutex);
    return _calls;
}

QStringList FileSyncServer::DownloadedPaths() const
{
    QStringList paths;
    // Calls() returns a copy, so the loop needs no lock. A file that was fetched twice is listed
    // twice.
    for (const Call& call : Calls()) {
        if (call.IsDownload())
            paths.append(call.path);
    }
    return paths;
}

void FileSyncServer::ClearCalls()
{
    const std::scoped_lock lock(_mutex);
    _calls.clear();
}

void FileSyncServer::Serve(const Call& call, httplib::Response& response)
{
    std::unique_lock lock(_mutex);
    // The rule and its generation are read under the same lock. If the rule changes right
    // afterwards, Stall() sees a different generation and returns at once.
    const auto fault = _faults ? _faults(call) : std::nullopt;
    const int generation = _faultGeneration;
    // Answers are prepared without the lock, so a slow one does not hold up other calls.
    lock.unlock();

    // These two kinds replace the answer altogether. Stall and CutBody need the right answer,
    // since they only disturb its sending.
    if (fault && (fault->kind == Fault::Kind::HttpError || fault->kind == Fault::Kind::Reply))
        Send(Answer::Of(fault->status, fault->body), response);
    else
        Send(Protocol::Respond(call, _tree), response, fault, generation);

    // Only now, so that whoever sees the call may change the served files without changing its answer.
    lock.lock();
    _calls.push_back(call);
}

void FileSyncServer::Send(const Answer& answer, httplib::Response& response, std::optional<Fault> fault, int generation)
{
    response.status = answer.status;
    const auto size = size_t(answer.body->size());
    // An empty body has no half to hold back, so stalling and cutting do not affect it.
    if (size == 0)
        return response.set_content("", answer.contentType);

    // The library calls this repeatedly with a growing offset, after Send() has returned. The
    // captures are therefore copies and not references to the arguments.
    const auto provide = [=, this, body = answer.body](size_t offset, size_t length, httplib::DataSink& sink) {
        const size_t half = size / 2;
        // Ends a piece exactly at the half, because the test below would miss an offset that
        // jumped over it. A body of 1,000,000 bytes goes out as 262,144 and 237,856 bytes before
        // the fault strikes at 500,000.
        if (fault && offset < half)
            length = std::min(length, half - offset);
        if (fault && offset == half) {
            // Returning false drops the connection although the full length has been announced.
            // After a stall, the code goes on with the second half instead.
            if (fault->kind == Fault::Kind::CutBody)
                return false;
            Stall(generation, sink.is_writable);
        }
        // A failed seek or read gives an empty chunk, which ends the reply instead of asking for
        // the same offset forever.
        const QByteArray chunk = body->seek(qint64(offset)) ? body->read(qint64(std::min(length, CHUNK_SIZE))) : "";
        return !chunk.isEmpty() && sink.write(chunk.constData(), size_t(chunk.size()));
    };
    response.set_content_provider(size, answer.contentType, provide);
}

void FileSyncServer::Stall(int generation, const std::function<bool()>& isClientThere)
{
    ++_stalledReplies;
    // Ends on any change of the faults, or when the client hangs up, so that an abandoned request
    // does not hold its thread.
    while (_faultGeneration == generation && isClientThere())
        std::this_thread::sleep_for(5ms);
    --_stalledReplies;
}

} // namespace Sample
