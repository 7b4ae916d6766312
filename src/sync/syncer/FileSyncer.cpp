/*
 * Sets up the synchroniser over a store, a client and a local mirror, and supplies steps that its
 * operations share: fetching metadata, listing a folder, comparing a node with its stored row, and
 * running jobs on worker threads. The metadata tree belongs to the calling operation; missing
 * listings are filled in there and pointers into it are passed on, so it must stay in place until
 * the steps are done. A reply must match the path asked for, and a child must lie below its
 * folder, before either is handed on.
 */
#include "sync/syncer/FileSyncer.h"

#include "platform/Log.h"
#include "platform/scene/Tasks.h"
#include "sync/client/FileSyncClient.h"
#include "sync/store/SQLiteFileStorageDb.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace VONK::FileSync {

FileSyncer::FileSyncer(const QString& storageRoot, const QUrl& serverUri, const QByteArray& apiKey,
                       PlatformType platform, int dataVersion, const QString& customParameter)
    : FileSyncer(storageRoot, CreateDefaultDb(storageRoot),
                 CreateDefaultClient(serverUri, apiKey, platform, dataVersion, customParameter))
{}

FileSyncer::FileSyncer(const QString& storageRoot, std::unique_ptr<IFileStorageDb> storageDb,
                       std::unique_ptr<IFileSyncClient> client)
    : _storageDb(std::move(storageDb)), _client(std::move(client)), _mirror(storageRoot)
{
    _storageDb->CheckAndUpdateDataVersion(_client->DataVersion());
}

// The extraction is cancelled first to keep the wait short, and the wait comes next because jobs
// use members that are about to go. Last, files still waiting for a full group are flushed and
// their rows stored, so that the next run need not fetch them again.
FileSyncer::~FileSyncer()
{
    if (const auto handler = _runningExtraction.lock())
        handler->Cancel();
    _workers.waitForDone();
    Platform::Guarded([this] { FlushAndStoreNow(); });
}

std::unique_ptr<IFileStorageDb> FileSyncer::CreateDefaultDb(const QString& storageRoot)
{
    // An existing folder without a database is only logged; the database is still created in it.
    if (QFileInfo(storageRoot).isDir() && !SQLiteFileStorageDb::ExistsInDirectory(storageRoot))
        Platform::Log::Error(
            "Directory already exists, but storage database doesn't. It seems you're using the wrong path");
    return SQLiteFileStorageDb::CreateInDirectory(storageRoot);
}

std::unique_ptr<IFileSyncClient> FileSyncer::CreateDefaultClient(const QUrl& serverUri, const QByteArray& apiKey,
                                                                 PlatformType platform, int dataVersion,
                                                                 const QString& customParameter)
{
    return std::make_unique<FileSyncClient>(serverUri, apiKey,
                                            platform == PlatformType::Unset ? PlatformType::Android : platform,
                                            dataVersion, customParameter);
}

// Newer means different, not later in time: no row, another path or kind, a hash missing on either
// side, or unequal hashes. A row stored without a hash therefore marks its file as one to fetch
// again.
bool FileSyncer::IsRemoteNewer(const ResourceMetaData& remote) const
{
    // Compared as they stand: a hash that differs only in letter case is another one.
    const auto local = _storageDb->GetResourceById(remote.Id);
    return !local || !IsSameNode(remote, *local) || !local->Hash || !remote.Hash || *local->Hash != *remote.Hash;
}

bool FileSyncer::IsSameNode(const ResourceMetaData& remote, const Resource& local)
{
    // A file renamed from /a to /b under one id fails this test, so it counts as changed even when
    // its hash is equal.
    return local.Path == remote.Path && local.IsDirectory == remote.IsDirectory;
}

void FileSyncer::CheckRecursionDepth(int currentDepth)
{
    // Level 6 still passes, level 7 throws.
    if (currentDepth > RECURSION_LIMIT)
        throw FileSyncException("Recursion limit exceeded");
}

QCoro::Task<ResourceMetaData> FileSyncer::FetchMetaData(QString path, CancellationHandlerPtr handler, bool deep)
{
    ResourceMetaData remote = co_await _client->GetMetaDataAsync(path, handler, TimeOutTime, deep);

    // The store tells paths apart by every letter, and so must this check.
    const auto normal = [](const QString& serverPath) {
        // "a//b/" becomes "/a/b", and both "" and "/" become "/", so extra slashes alone cause no
        // mismatch.
        return '/' + serverPath.split('/', Qt::SkipEmptyParts).join('/');
    };
    const QString asked = normal(path);
    if (normal(remote.Path) != asked)
        throw FileSyncException(QString("Asked for %1, the server describes %2").arg(asked, remote.Path));
    _mirror.GetLocalPath(asked); // throws for a path that leaves the root
    co_return remote;
}

QCoro::Task<FileSyncer::Nodes> FileSyncer::GetRemoteChildren(ResourceMetaData& remote, CancellationHandlerPtr handler)
{
    // An absent list means that the reply left it out; an empty one is a folder with nothing in
    // it, and is not asked for again.
    if (!remote.Children) {
        ResourceMetaData listing = co_await FetchMetaData(remote.Path, handler);
        // To take the folder for empty would delete its files.
        if (!listing.Children)
            throw FileSyncException("The server does not list the content of " + remote.Path);
        // Moved into the caller's tree, since the returned pointers must outlive this coroutine.
        remote.Children = std::move(listing.Children);
    }

    Nodes children;
    for (ResourceMetaData& child : *remote.Children) {
        if (!_mirror.IsBelow(child.Path, remote.Path))
            throw FileSyncException("The server names a path outside its folder: " + child.Path);
        children.push_back(&child);
    }
    co_return children;
}

QCoro::Task<FileSyncer::Nodes> FileSyncer::CollectFiles(ResourceMetaData& remote, Selection selection,
                                                        CancellationHandlerPtr handler)
{
    Nodes files;
    // An unchanged folder ends its whole branch here; with All the store is not consulted.
    if (selection == Selection::Updated && !IsRemoteNewer(remote))
        co_return files;
    if (!remote.IsDirectory) {
        files.push_back(&remote);
        co_return files;
    }

    const Nodes children = co_await GetRemoteChildren(remote, handler);
    handler->ThrowIfCancellationRequested();
    for (ResourceMetaData* child : children) {
        const Nodes below = co_await CollectFiles(*child, selection, handler);
        files.insert(files.end(), below.begin(), below.end());
    }
    co_return files;
}

QCoro::Task<std::vector<ResourceFileLink>> FileSyncer::FetchLinks(Nodes files, CancellationHandlerPtr handler,
                                                                  bool includeServerUrl)
{
    std::vector<int> ids;
    std::ranges::transform(files, std::back_inserter(ids), &ResourceMetaData::Id);
    return _client->GetFileLinksAsync(std::move(ids), std::move(handler), TimeOutTime, includeServerUrl);
}

QCoro::Task<> FileSyncer::OnWorker(std::function<void()> job)
{
    return Platform::WhileAlive(this, Platform::RunOnWorker(std::move(job), _workers));
}

void FileSyncer::InOneTransaction(const std::function<void()>& writes)
{
    // Each row is right on its own, so what was written before a failure is kept.
    _storageDb->BeginTransaction();
    // Commits also when a write throws. It is set up after the begin, so a begin that throws is
    // not followed by a commit.
    const auto commit = qScopeGuard([this] { _storageDb->CommitTransaction(); });
    writes();
}

void FileSyncer::SetDownloadedBytes(qint64 bytes)
{
    // Set before the signal, so a slot that asks DownloadedBytes() gets the same total.
    _downloadedBytes = bytes;
    emit downloadedBytesChanged(bytes);
}

} // namespace VONK::FileSync
