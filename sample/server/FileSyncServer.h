#pragma once

#include "sample/server/Fault.h"
#include "sample/server/FolderTree.h"

#include <QStringList>
#include <QUrl>

#include <atomic>
#include <memory>
#include <thread>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace Sample {

struct Answer;

/// A file-sync service over a folder, on the loopback interface and on threads of its own. It listens from its
/// construction to its destruction and serves the folder as it is at the time of each request.
///
///     Sample::FileSyncServer server(folder);
///     server.FailDownload("/a/film.mp4", Sample::Fault::Stall());
class FileSyncServer {
public:
    /// Port 0 takes a free one. Throws when the folder is missing, the key is not 20 bytes or the port is taken.
    /// Connections kept alive serve many requests, but hold up the destructor until they time out.
    explicit FileSyncServer(const QString& folder, QByteArray apiKey = NewKey(), quint16 port = 0,
                            bool keepsConnectionsAlive = false);
    ~FileSyncServer();

    static QByteArray NewKey();

    QUrl Uri() const;
    QByteArray ApiKey() const { return _apiKey; }
    QString ApiKeyHex() const { return _apiKey.toHex(); }

    /// Each of these four replaces the faults before it, and lets stalled replies go on.
    void SetFaults(FaultRule rule);
    void FailDownload(const QString& path, const Fault& fault);
    void FailEverything(const Fault& fault);
    void ClearFaults() { SetFaults({}); }

    /// Whether a reply is being held back at this moment.
    bool IsStalling() const { return _stalledReplies > 0; }

    /// The correctly signed calls and the fetched links so far, each once its answer is settled, and the paths of the
    /// downloads among them.
    std::vector<Call> Calls() const;
    QStringList DownloadedPaths() const;
    void ClearCalls();

private:
    void Serve(const Call& call, httplib::Response& response);
    void Send(const Answer& answer, httplib::Response& response, std::optional<Fault> fault = {}, int generation = 0);
    void Stall(int generation, const std::function<bool()>& isClientThere);

    FolderTree _tree;
    const QByteArray _apiKey;
    int _port = 0;

    mutable std::mutex _mutex;
    FaultRule _faults;
    std::vector<Call> _calls;
    std::atomic<int> _faultGeneration = 0;
    std::atomic<int> _stalledReplies = 0;

    std::unique_ptr<httplib::Server> _http;
    std::jthread _listener;
};

} // namespace Sample
