/*
 * Looks up, removes and checks local copies through the store's rows and the mirror, with the slow
 * disk work available on a worker.
 */
#include "sync/syncer/FileSyncer.h"

#include "platform/scene/Waits.h"
#include "platform/storage/Disk.h"

namespace VONK::FileSync {

bool FileSyncer::IsLocalPathExisting(const QString& path)
{
    // The row decides; the disk is not looked at.
    return _storageDb->GetResourceByPath(path).has_value();
}

QCoro::Task<> FileSyncer::RemoveLocal(QString path)
{
    const auto row = _storageDb->GetResourceByPath(path);
    if (!row)
        co_return;
    // The row goes last: if the deletion throws, it still names what is left to remove.
    _mirror.Delete(*row);
    _storageDb->Remove(*row);
    co_await Platform::NextFrame();
}

void FileSyncer::CheckIntegritySynchron()
{
    for (const Resource& row : _storageDb->GetAllResources()) {
        if (!_mirror.Exists(row))
            _storageDb->Remove(row);
    }
}

QCoro::Task<> FileSyncer::CheckIntegrity()
{
    return OnWorker([this] { CheckIntegritySynchron(); });
}

QCoro::Task<> FileSyncer::Purge()
{
    _storageDb->Purge();
    // The root is copied, so the job itself needs no member.
    const std::function<void()> deleteRoot = [root = StorageRoot()] { Platform::Disk::DeleteFolder(root); };
    co_await OnWorker(deleteRoot);
}

} // namespace VONK::FileSync
