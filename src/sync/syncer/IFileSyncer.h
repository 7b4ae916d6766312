#pragma once

#include "sync/client/ResourceMetaData.h"
#include "sync/requests/CancellationHandler.h"

#include <QCoroTask>

namespace VONK::FileSync {

/// Keeps local copies of folders of the file-sync service. Paths are the server's and begin with "/". Tasks end on the
/// main thread, with their result or their failure; nothing is retried. Run one synchronisation at a time.
class IFileSyncer : public QObject {
    Q_OBJECT

public:
    enum class SyncMode {
        LegacyRecursive = 0, ///< asks for one level at first
        SingleResponse = 1,  ///< asks for the whole tree at once
        SpeedOptimized = 2,  ///< and fetches the changed files through their links
    };

    /// Whether the path has changed since it was last synchronised to its end.
    virtual QCoro::Task<bool> IsUpdateAvailableAsync(QString path = "/", CancellationHandlerPtr handler = {}) = 0;

    virtual QCoro::Task<qint64> GetFullSizeAsync(QString path = "/", CancellationHandlerPtr handler = {}) = 0;

    /// The size of the changed files.
    virtual QCoro::Task<qint64> GetUpdateSizeAsync(QString path = "/", CancellationHandlerPtr handler = {},
                                                   bool deep = true) = 0;

    virtual QCoro::Task<std::optional<ResourceFileLink>> GetFileLinkAsync(QString path = "/",
                                                                          CancellationHandlerPtr handler = {}) = 0;

    /// The links of all files below the path; none when there are no files.
    virtual QCoro::Task<std::optional<std::vector<ResourceFileLink>>>
    GetFileLinksAsync(QString path = "/", CancellationHandlerPtr handler = {}) = 0;

    /// However this ends, the next call fetches exactly what it has not finished.
    virtual QCoro::Task<> SynchronizeAsync(QString path = "/", CancellationHandlerPtr handler = {},
                                           SyncMode syncMode = SyncMode::SpeedOptimized) = 0;

    /// Whether the store knows the path, complete or not.
    virtual bool IsLocalPathExisting(const QString& path = "/") = 0;

    /// Deletes the local copy, its extracted content and its rows, all before the call returns.
    virtual QCoro::Task<> RemoveLocal(QString path = "/") = 0;

    /// Drops the rows whose folder or file is gone, on a worker thread.
    virtual QCoro::Task<> CheckIntegrity() = 0;

    /// Deletes the whole storage root. The synchroniser is of no use afterwards.
    virtual QCoro::Task<> Purge() = 0;

    virtual QString StorageRoot() const = 0;
    virtual QString FilesRoot() const = 0;

    /// What the running or the last synchronisation has fetched.
    virtual qint64 DownloadedBytes() const = 0;
    virtual int GetDataVersion() = 0;

signals:
    void downloadedBytesChanged(qint64 downloadedBytes);
};

} // namespace VONK::FileSync
