#pragma once

#include "framework/build/AppSettings.h"
#include "sync/queue/FileSyncQueue.h"
#include "sync/syncer/FileSyncer.h"

namespace OZEL::IO {

/// The app's one way to the file-sync server. Folders are named below the server's root without a leading "/". It runs
/// one size query or synchronisation at a time; every callback and report comes on the main thread.
class FileSyncWrapper : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Its build mode picks the server. Unless set, the configured mode of the run.
    Q_PROPERTY(VONK::Library::Build::AppSettings* appSettings MEMBER _appSettings)

public:
    /// One record for all reports of all runs: read it during the call, and keep no reference.
    struct ProgressInfo {
        enum class Type { DOWNLOAD_FILE, UNZIP_FILE, COMPLETE_PROCESS };
        enum class State { BEGIN, PROGRESS, FINISH };

        Type type = Type::COMPLETE_PROCESS;
        State state = State::BEGIN;
        int currentFileLoading = 0;
        int filesToLoad = 0;
        int filesLoaded = 0;
        qint64 bytesToLoad = 0;
        qint64 bytesLoaded = 0;
        float currentProgress = 0;
        float completeProgress = 0;
    };

    struct UpdateCheckResult {
        enum class ResultType { NoUpdate, UpdateAvailable, Error };

        ResultType type = ResultType::NoUpdate;
        QString path;
    };

    using UpdateInfo = VONK::FileSync::Meta::UpdateInfo;
    using OnProgress = std::function<void(const ProgressInfo&)>;
    using OnError = std::function<void(const std::exception_ptr&)>;
    using OnCanceled = std::function<void()>;
    using OnChecked = std::function<void(const UpdateCheckResult&)>;

    ~FileSyncWrapper() override;

    /// Null while the scene has none.
    static FileSyncWrapper* Instance();

    bool IsBusy() const;
    QCoro::Task<> CheckIntegrity();

    void CheckIfUpdateAvailable(const QString& folderPath, OnChecked callback);
    /// Stops at the first folder that has an update.
    void CheckIfUpdateAvailable(const QStringList& folderPaths, OnChecked callback);

    void GetDownloadInfos(const QString& folder, std::function<void(const UpdateInfo&)> onFinished, OnError onError,
                          OnCanceled onCanceled);
    void UpdateFolder(const QString& folder, OnProgress onProgressChanged, OnProgress onFinished, OnError onError,
                      OnCanceled onCanceled);
    void UpdateFolders(const QStringList& folders, OnProgress onProgressChanged, OnProgress onFinished, OnError onError,
                       OnCanceled onCanceled);
    void CancelDownload();

    bool IsLocalPathExisting(const QString& path) const;
    qint64 GetDownloadedBytesCurrentProcess() const;
    float GetDownloadProgressCurrentProcess() const;

    /// A path as the synchroniser names it: "/meta".
    QCoro::Task<> DeleteLocalPath(const QString& path);
    /// Deletes the folder in both trees and drops the store's rows of what is gone before it returns. A path that leads
    /// out of the trees is refused.
    void DeleteLocalPathWithoutFileSync(const QString& path);
    /// A book's folders in both trees, so that a later download fetches it whole.
    void DeleteLocalBook(const QString& directory);

    /// Null when it could not be set up.
    VONK::FileSync::FileSyncer* Syncer() const { return _fileSyncer.get(); }

signals:
    /// For those that queue loads of their own and drop them after a failure. No run of the wrapper raises it.
    void cancelAllQueuedLoadingAfterErrorOccurred();

private:
    void Awake() override;
    void SetUpFileSyncer();
    Platform::Routine CheckFolders(QStringList folders, bool namesTheFolder, OnChecked callback);
    Platform::Routine QuerySizes(QStringList folders, std::function<void(const UpdateInfo&)> onFinished,
                                 OnError onError, OnCanceled onCanceled);
    Platform::Routine Synchronize(QStringList folders);
    VONK::FileSync::FileSyncer& RequireSyncer() const;
    void ThrowIfCancellationRequested() const;
    void ConnectToSyncer();
    void Report();
    void OnFileDownloadStarted();
    void OnFileDownloadProgressChanged(const VONK::FileSync::Meta::ProgressInfo& progress);
    void OnFileUnzipStarted();
    void OnFileUnzipProgressChanged(const VONK::FileSync::Unzipper::UnzipInfo& progress);
    void OnFileUnzipCompleted();
    void OnDownloadedBytesChanged(qint64 downloadedBytes);

    QPointer<VONK::Library::Build::AppSettings> _appSettings;
    ProgressInfo _currentProgressInfo;
    OnProgress _onProgressChanged;
    OnProgress _onFinished;
    OnError _onError;
    OnCanceled _onCanceled;
    bool _isBusy = false;
    std::unique_ptr<VONK::FileSync::FileSyncer> _fileSyncer;
    std::unique_ptr<VONK::FileSync::Queue::FileSyncQueue> _fileSyncQueue;
    VONK::FileSync::CancellationHandlerPtr _cancellationHandler;
    qint64 _bytesToDownload = 0;
    qint64 _bytesDownloadedFinishedRequests = 0;
    qint64 _bytesDownloadedForRunningRequest = 0;
    qint64 _lastUnzipReportFrame = -1;
};

} // namespace OZEL::IO
