/*
 * Answers what a synchronisation would load, how large it is and under which links, without
 * changing the mirror or the store. Most queries fetch a metadata tree and walk it, comparing
 * nodes with their rows where only changes count. Children missing from the tree are fetched on
 * the way.
 */
#include "sync/syncer/FileSyncer.h"

namespace VONK::FileSync {

QCoro::Task<ResourceMetaData> FileSyncer::GetMetaDataAsync(QString path, CancellationHandlerPtr handler)
{
    // The reply is passed on as it comes, without the path check of FetchMetaData.
    return _client->GetMetaDataAsync(std::move(path), std::move(handler), TimeOutTime, true);
}

QCoro::Task<bool> FileSyncer::IsUpdateAvailableAsync(QString path, CancellationHandlerPtr handler)
{
    const ResourceMetaData remote = co_await FetchMetaData(path, handler);
    // Only the node at the path is compared, so a change further down shows only if it alters this
    // node's hash.
    co_return IsRemoteNewer(remote);
}

QCoro::Task<qint64> FileSyncer::GetFullSizeAsync(QString path, CancellationHandlerPtr handler)
{
    return _client->GetSize(std::move(path), std::move(handler), TimeOutTime);
}

QCoro::Task<qint64> FileSyncer::GetUpdateSizeAsync(QString path, CancellationHandlerPtr handler, bool deep)
{
    // The default handler is null, but the walk below calls it after each child.
    handler = CancellationHandler::BuildInstanceIfNull(handler);
    // If a shallow reply leaves out children, the walk asks for them folder by folder, and only in
    // changed folders.
    ResourceMetaData remote = co_await FetchMetaData(path, handler, deep);
    const Meta::UpdateInfo info = co_await GetUpdateInfoRecursiveAsync(remote, 0, handler);
    co_return info.DownloadSize;
}

QCoro::Task<Meta::UpdateInfo> FileSyncer::GetUpdateInfoAsync(QString path, CancellationHandlerPtr handler)
{
    handler = CancellationHandler::BuildInstanceIfNull(handler);
    ResourceMetaData remote = co_await FetchMetaData(path, handler);
    Meta::UpdateInfo info = co_await GetUpdateInfoRecursiveAsync(remote, 0, handler);

    // Callers synchronise only when there is something to load, and removals need a run too.
    if (info.OutOfSyncFolderHash) {
        // A folder that has only lost files sums to 0 files and 0 bytes, and is reported as 1 and
        // 1. GetUpdateSizeAsync returns the plain sum, 0.
        info.FilesToLoad = std::max(info.FilesToLoad, 1);
        info.DownloadSize = std::max<qint64>(info.DownloadSize, 1);
    }
    co_return info;
}

QCoro::Task<Meta::UpdateInfo> FileSyncer::GetUpdateInfoRecursiveAsync(ResourceMetaData& remote, int currentDepth,
                                                                      CancellationHandlerPtr handler)
{
    CheckRecursionDepth(currentDepth);
    if (!IsRemoteNewer(remote))
        co_return Meta::UpdateInfo();
    if (!remote.IsDirectory)
        co_return Meta::UpdateInfo{.DownloadSize = remote.Size, .FilesToLoad = 1};

    // The flag describes this folder alone and is not merged from below; the caller reads it from
    // the topmost node.
    Meta::UpdateInfo info{.OutOfSyncFolderHash = true};
    const Nodes children = co_await GetRemoteChildren(remote, handler);
    for (ResourceMetaData* child : children) {
        const Meta::UpdateInfo below = co_await GetUpdateInfoRecursiveAsync(*child, currentDepth + 1, handler);
        // A changed folder with a new file of 300 bytes and a changed subfolder with one of 200
        // gives 500 bytes and 2 files; unchanged children add nothing.
        info.DownloadSize += below.DownloadSize;
        info.FilesToLoad += below.FilesToLoad;
        handler->ThrowIfCancellationRequested();
    }
    co_return info;
}

QCoro::Task<std::optional<ResourceFileLink>> FileSyncer::GetFileLinkAsync(QString path, CancellationHandlerPtr handler)
{
    handler = CancellationHandler::BuildInstanceIfNull(handler);
    ResourceMetaData remote = co_await FetchMetaData(path, handler);
    handler->ThrowIfCancellationRequested();
    // The node is taken as it is: for a folder its own id is sent, not those of its files.
    const Nodes file{&remote};
    const auto links = co_await FetchLinks(file, handler, true);
    if (links.empty())
        co_return std::nullopt;
    co_return links.front();
}

QCoro::Task<std::optional<std::vector<ResourceFileLink>>> FileSyncer::GetFileLinksAsync(QString path,
                                                                                        CancellationHandlerPtr handler)
{
    handler = CancellationHandler::BuildInstanceIfNull(handler);
    ResourceMetaData remote = co_await FetchMetaData(path, handler);
    handler->ThrowIfCancellationRequested();
    // All includes files that are already up to date locally.
    const Nodes files = co_await CollectFiles(remote, Selection::All, handler);
    handler->ThrowIfCancellationRequested();
    // Without files no link request is sent.
    if (files.empty())
        co_return std::nullopt;
    auto links = co_await FetchLinks(files, handler, true);
    handler->ThrowIfCancellationRequested();
    co_return links;
}

} // namespace VONK::FileSync
