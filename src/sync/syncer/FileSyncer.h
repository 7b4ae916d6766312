#pragma once

#include "sync/client/IFileSyncClient.h"
#include "sync/store/IFileStorageDb.h"
#include "sync/syncer/FileSyncException.h"
#include "sync/syncer/IFileSyncer.h"
#include "sync/syncer/LocalMirror.h"
#include "sync/syncer/Meta.h"

#include <QThreadPool>

#include <list>
#include <stop_token>

namespace VONK::FileSync {

/// Mirrors folders of the file-sync service below a storage root.
///
/// The store holds, for every folder and file, the hash that the server reported when the local copy was completed.
/// What has the same hash now is skipped with all that lies below it. A hash is stored only once its file is on disk or
/// its folder is done, so a run may end at any moment, and the next one goes on from there. Files reach the disk in
/// groups, and their rows follow each group; a run that is killed fetches the files of its last group again. Small
/// files of a folder are fetched a few at a time, and completed one after another in their order.
///
/// Destroying the synchroniser stops its work; its unfinished tasks end with Platform::OwnerGone.
class FileSyncer : public IFileSyncer {
    Q_OBJECT

public:
    static inline const QString FILES_SUBDIR = LocalMirror::FILES_SUBDIR;
    static inline const QString UNZIP_SUBDIR = LocalMirror::UNZIP_SUBDIR;

    /// The deepest level below a synchronised path that is entered.
    static constexpr int RECURSION_LIMIT = 6;

    FileSyncer(const QString& storageRoot, const QUrl& serverUri, const QByteArray& apiKey,
               PlatformType platform = PlatformType::Unset, int dataVersion = 0, const QString& customParameter = {});
    FileSyncer(const QString& storageRoot, std::unique_ptr<IFileStorageDb> storageDb,
               std::unique_ptr<IFileSyncClient> client);
    ~FileSyncer() override;

    static std::unique_ptr<IFileStorageDb> CreateDefaultDb(const QString& storageRoot);
    static std::unique_ptr<IFileSyncClient> CreateDefaultClient(const QUrl& serverUri, const QByteArray& apiKey,
                                                                PlatformType platform, int dataVersion,
                                                                const QString& customParameter);

    /// Seconds without a received byte after which a request fails.
    float TimeOutTime = DEFAULT_TIME_OUT;
    qsizetype DownloadBufferSize = DEFAULT_BUFFER_SIZE;
    bool DecompressZipFilesAutomatically = true;

    QString StorageRoot() const override { return _mirror.StorageRoot(); }
    QString FilesRoot() const override { return _mirror.FilesRoot(); }
    QString UnzippedRoot() const { return _mirror.UnzippedRoot(); }
    IFileStorageDb& StorageDb() const { return *_storageDb; }
    IFileSyncClient& Client() const { return *_client; }
    const ZipPackages& Zips() const { return _mirror.Zips(); }
    qint64 DownloadedBytes() const override { return _downloadedBytes; }

    QCoro::Task<> SynchronizeAsync(QString path = "/", CancellationHandlerPtr handler = {},
                                   SyncMode syncMode = SyncMode::SpeedOptimized) override;

    QCoro::Task<bool> IsUpdateAvailableAsync(QString path = "/", CancellationHandlerPtr handler = {}) override;
    QCoro::Task<ResourceMetaData> GetMetaDataAsync(QString path = "/", CancellationHandlerPtr handler = {});
    QCoro::Task<qint64> GetFullSizeAsync(QString path = "/", CancellationHandlerPtr handler = {}) override;
    QCoro::Task<qint64> GetUpdateSizeAsync(QString path = "/", CancellationHandlerPtr handler = {},
                                           bool deep = true) override;

    /// A changed folder reports at least one file and one byte, even if it has only lost files.
    QCoro::Task<Meta::UpdateInfo> GetUpdateInfoAsync(QString path = "/", CancellationHandlerPtr handler = {});

    QCoro::Task<std::optional<ResourceFileLink>> GetFileLinkAsync(QString path = "/",
                                                                  CancellationHandlerPtr handler = {}) override;
    QCoro::Task<std::optional<std::vector<ResourceFileLink>>>
    GetFileLinksAsync(QString path = "/", CancellationHandlerPtr handler = {}) override;

    bool IsLocalPathExisting(const QString& path = "/") override;
    QCoro::Task<> RemoveLocal(QString path = "/") override;
    void CheckIntegritySynchron();
    QCoro::Task<> CheckIntegrity() override;
    QCoro::Task<> Purge() override;
    int GetDataVersion() override { return _storageDb->GetDataVersion(); }

    /// Closes the store.
    void Dispose() { _storageDb->Dispose(); }

signals:
    // All on the main thread, in this order for each file.
    void downloadFileStarted();
    void currentFileProgressChanged(const VONK::FileSync::Meta::ProgressInfo& progress);
    void downloadFileCompleted();
    void unzipFileStarted();
    void unzipFileProgressChanged(const VONK::FileSync::Unzipper::UnzipInfo& progress);
    void unzipFileCompleted();

private:
    // The steps take nodes by reference: the tree belongs to the public operation, which outlives them.
    using Nodes = std::vector<ResourceMetaData*>;
    enum class Selection { All, Updated };

    // FileSyncer.cpp
    bool IsRemoteNewer(const ResourceMetaData& remote) const;
    /// A server may keep a node's id when it renames it, or turns it from a file into a folder.
    static bool IsSameNode(const ResourceMetaData& remote, const Resource& local);
    static void CheckRecursionDepth(int currentDepth);
    QCoro::Task<ResourceMetaData> FetchMetaData(QString path, CancellationHandlerPtr handler, bool deep = true);
    QCoro::Task<Nodes> GetRemoteChildren(ResourceMetaData& remote, CancellationHandlerPtr handler);
    QCoro::Task<Nodes> CollectFiles(ResourceMetaData& remote, Selection selection, CancellationHandlerPtr handler);
    QCoro::Task<std::vector<ResourceFileLink>> FetchLinks(Nodes files, CancellationHandlerPtr handler,
                                                          bool includeServerUrl);
    QCoro::Task<> OnWorker(std::function<void()> job);
    void SetDownloadedBytes(qint64 bytes);
    void InOneTransaction(const std::function<void()>& writes);

    // FileSyncerWalk.cpp
    QCoro::Task<> SynchronizeParents(QString path, CancellationHandlerPtr handler);
    QCoro::Task<> AddFileLinksToUpdatedRemoteFiles(ResourceMetaData& remote, CancellationHandlerPtr handler);
    QCoro::Task<> SynchronizeRecursiveAsync(ResourceMetaData& remote, int currentDepth, CancellationHandlerPtr handler);
    /// The store knows a node by its id alone, so two nodes under one id would take each other's place.
    void CheckIdsAreUnique(const Nodes& children);
    void CreateDirectory(const ResourceMetaData& remote);
    void RemoveOrphans(const ResourceMetaData& remote, const Nodes& remoteChildren);

    // FileSyncerFetches.cpp
    /// A file whose body is on its way, perhaps while the files before it are still being completed.
    struct Fetch {
        const ResourceMetaData& remote;
        QString localPath;
        QString partialFile;
        /// Its own, so that it can be stopped alone; the run's handler stops it too.
        CancellationHandlerPtr handler = std::make_shared<CancellationHandler>();
        std::optional<std::stop_callback<std::function<void()>>> stopWithRun;
        Meta::ProgressInfo progress;
        bool isCurrent = false;
        std::optional<QCoro::Task<>> body;
    };
    using Fetches = std::list<Fetch>;
    QCoro::Task<> SynchronizeChildren(Nodes children, int depth, CancellationHandlerPtr handler);
    void StartFetch(Fetches& fetches, const ResourceMetaData& remote, const CancellationHandlerPtr& handler);
    QCoro::Task<> CompleteFetches(Fetches& fetches, size_t left, CancellationHandlerPtr handler);
    void OnFetchProgress(Fetch& fetch, const AsyncWww::ProgressInfo& info);
    /// What of a file's received bytes counts towards the total.
    static qint64 CountedBytes(const ResourceMetaData& remote, qint64 received);
    static QCoro::Task<> StopFetches(Fetches& fetches);

    // FileSyncerDownload.cpp
    QCoro::Task<> FetchFile(Fetch& fetch);
    QCoro::Task<> CompleteDownload(Fetch& fetch, CancellationHandlerPtr handler);
    QCoro::Task<> Extract(QString localPath, CancellationHandlerPtr handler);
    void MarkUnfinished(const std::vector<const ResourceMetaData*>& files);

    // FileSyncerFlush.cpp
    struct Unflushed {
        std::vector<Resource> rows;
        QStringList paths;
        qint64 bytes = 0;
    };
    QCoro::Task<> StoreOnceFlushed(Resource row, QString localPath);
    QCoro::Task<> FlushAndStore();
    QCoro::Task<> AwaitRunningFlush();
    QCoro::Task<> FlushAndStore(Unflushed group);
    void FlushAndStoreNow();

    // FileSyncerQueries.cpp
    QCoro::Task<Meta::UpdateInfo> GetUpdateInfoRecursiveAsync(ResourceMetaData& remote, int currentDepth,
                                                              CancellationHandlerPtr handler);

    std::unique_ptr<IFileStorageDb> _storageDb;
    std::unique_ptr<IFileSyncClient> _client;
    LocalMirror _mirror;
    qint64 _downloadedBytes = 0;
    std::weak_ptr<CancellationHandler> _runningExtraction;
    /// The nodes that the running synchronisation has met, by their ids.
    QHash<int, QString> _walkedPaths;
    /// Files in the mirror whose rows wait for them to reach the disk: one flush for many files.
    Unflushed _unflushed;
    std::optional<QCoro::Task<>> _runningFlush;
    QThreadPool _workers;
};

} // namespace VONK::FileSync
