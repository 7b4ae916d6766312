#include "sync/syncer/FileSyncer.h"

#include "platform/scene/Tasks.h"
#include "platform/storage/Disk.h"

namespace VONK::FileSync {
namespace {

/// For a single file, asking for its link would only cost a request more.
constexpr size_t FEWEST_FILES_WORTH_LINKS = 2;

/// Of several links with one id, the last goes to the first file.
void AddFileLinksToRemoteFilesById(const std::vector<ResourceMetaData*>& remoteFiles,
                                   const std::vector<ResourceFileLink>& fileLinks)
{
    QHash<int, QStringList> linksById;
    for (const ResourceFileLink& link : fileLinks)
        linksById[link.Id].append(link.Link);

    for (ResourceMetaData* file : remoteFiles) {
        if (QStringList& links = linksById[file->Id]; !links.isEmpty())
            file->Link = links.takeLast();
    }
}

} // namespace

QCoro::Task<> FileSyncer::SynchronizeAsync(QString path, CancellationHandlerPtr handler, SyncMode syncMode)
{
    handler = CancellationHandler::BuildInstanceIfNull(handler);
    co_await SynchronizeParents(path, handler);
    SetDownloadedBytes(0);
    handler->ThrowIfCancellationRequested();

    ResourceMetaData remote = co_await FetchMetaData(path, handler, syncMode != SyncMode::LegacyRecursive);
    _walkedPaths = {{remote.Id, remote.Path}};
    if (syncMode == SyncMode::SpeedOptimized && remote.IsDirectory)
        co_await AddFileLinksToUpdatedRemoteFiles(remote, handler);
    handler->ThrowIfCancellationRequested();

    // Whatever ends the walk, the files that are in the mirror keep their rows.
    std::exception_ptr failure;
    try {
        co_await SynchronizeRecursiveAsync(remote, 0, handler);
    } catch (const Platform::OwnerGone&) {
        throw; // the synchroniser is being destroyed, and stores what is waiting itself
    } catch (...) {
        failure = std::current_exception();
    }
    co_await FlushAndStore();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> FileSyncer::SynchronizeParents(QString path, CancellationHandlerPtr handler)
{
    const QStringList levels = path.split('/', Qt::SkipEmptyParts);
    QString prefix;
    for (const QString& level : levels) {
        if (handler->IsCancellationRequested())
            break;
        prefix += '/' + level;
        handler->ThrowIfCancellationRequested();
        const ResourceMetaData remote = co_await FetchMetaData(prefix, handler);
        handler->ThrowIfCancellationRequested();
        if (!remote.IsDirectory)
            break;
        CreateDirectory(remote);
    }
}

QCoro::Task<> FileSyncer::AddFileLinksToUpdatedRemoteFiles(ResourceMetaData& remote, CancellationHandlerPtr handler)
{
    handler->ThrowIfCancellationRequested();
    const Nodes updated = co_await CollectFiles(remote, Selection::Updated, handler);
    handler->ThrowIfCancellationRequested();
    if (updated.size() < FEWEST_FILES_WORTH_LINKS)
        co_return;
    const auto links = co_await FetchLinks(updated, handler, false);
    handler->ThrowIfCancellationRequested();
    AddFileLinksToRemoteFilesById(updated, links);
}

QCoro::Task<> FileSyncer::SynchronizeRecursiveAsync(ResourceMetaData& remote, int currentDepth,
                                                    CancellationHandlerPtr handler)
{
    handler->ThrowIfCancellationRequested();
    CheckRecursionDepth(currentDepth);
    if (!IsRemoteNewer(remote))
        co_return;
    if (!remote.IsDirectory) {
        // A folder marks its changed files before it walks them; the synchronised file has no folder that does.
        if (currentDepth == 0)
            MarkUnfinished({&remote});
        co_await SynchronizeChildren(Nodes(1, &remote), currentDepth, handler);
        co_return;
    }

    CreateDirectory(remote);
    const Nodes children = co_await GetRemoteChildren(remote, handler);
    CheckIdsAreUnique(children);
    RemoveOrphans(remote, children);
    std::vector<const ResourceMetaData*> changedFiles;
    std::ranges::copy_if(children, std::back_inserter(changedFiles), [this](const ResourceMetaData* child) {
        return !child->IsDirectory && IsRemoteNewer(*child);
    });
    MarkUnfinished(changedFiles);
    co_await SynchronizeChildren(children, currentDepth + 1, handler);
    // A folder is whole once the rows of all its files are.
    co_await FlushAndStore();
    _storageDb->Store(Resource::CreateFromMetaData(remote));
}

void FileSyncer::CheckIdsAreUnique(const Nodes& children)
{
    for (const ResourceMetaData* child : children) {
        const QString earlier = _walkedPaths.value(child->Id, child->Path);
        if (earlier != child->Path)
            throw FileSyncException(QString("The server names %1 and %2 with one id, %3")
                                        .arg(child->Path, earlier, QString::number(child->Id)));
        _walkedPaths.insert(child->Id, child->Path);
    }
}

void FileSyncer::CreateDirectory(const ResourceMetaData& remote)
{
    // The placeholder row lets a later run find a half-filled folder, and remove it if the server has dropped it. It
    // comes first, so that no folder is ever on disk without a row.
    // The root is no exception: a file below it that the run has not finished would otherwise hide behind its hash.
    const QString localPath = _mirror.GetLocalPath(remote.Path);
    _storageDb->Store(Resource::CreateFromMetaData(remote).AsChanged());
    if (remote.Id != Resource::ROOT_ID)
        Platform::Disk::CreateFolder(localPath);
}

void FileSyncer::RemoveOrphans(const ResourceMetaData& remote, const Nodes& remoteChildren)
{
    QHash<int, const ResourceMetaData*> remoteById{{remote.Id, &remote}};
    for (const ResourceMetaData* child : remoteChildren)
        remoteById.insert(child->Id, child);

    for (const Resource& row : _storageDb->GetChildren(Resource::CreateFromMetaData(remote))) {
        // A node that kept its id but changed its name or kind leaves its earlier copy behind like any orphan.
        if (const ResourceMetaData* kept = remoteById.value(row.Id); kept && IsSameNode(*kept, row))
            continue;
        // A successor of the same path, synchronised on its own before, loses its files along with the orphan.
        for (const ResourceMetaData* child : remoteChildren) {
            if (child->Path == row.Path)
                _storageDb->Remove(Resource::CreateFromMetaData(*child));
        }
        if (_mirror.IsBelow(row.Path, remote.Path))
            _mirror.Delete(row);
        _storageDb->Remove(row);
    }
}

} // namespace VONK::FileSync
