/*
 * Runs update checks, size queries and folder synchronisations as coroutines over one FileSyncer,
 * and deletes local folders. Awake claims the shared instance and sets the syncer up; when that
 * fails, the object lives on without one, and RequireSyncer throws when a job needs it. The jobs
 * turn that exception, like other failures, into a result or an error callback. A synchronisation
 * keeps its callbacks, counters and progress record in members, which the syncer's signals update
 * while it runs, so a second one must not start before the first has ended.
 */
#include "app/catalogue/io/FileSyncWrapper.h"

#include "app/content/io/IOConfig.h"
#include "framework/util/ByteArrayExtensions.h"
#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Disk.h"

using namespace Platform;
using namespace VONK::FileSync;
using VONK::Library::Build::AppSettings;

namespace OZEL::IO {

namespace {

using Type = FileSyncWrapper::ProgressInfo::Type;
using State = FileSyncWrapper::ProgressInfo::State;
using ResultType = FileSyncWrapper::UpdateCheckResult::ResultType;

// A QPointer turns null by itself once the wrapper is destroyed, so no destructor has to clear it.
// It is returned by reference because Awake writes through it.
QPointer<FileSyncWrapper>& TheInstance()
{
    return PerRun<QPointer<FileSyncWrapper>>();
}

bool LiesInside(const QString& path, const QString& root)
{
    // Cleaning resolves ".." first, and the added "/" keeps siblings out: with the root
    // "/data/store", neither "/data/store/../other" nor "/data/store2" passes. The root itself
    // does not pass either, so it can't be deleted as a whole.
    const QString clean = QDir::cleanPath(path);
    return clean.startsWith(QDir::cleanPath(root) + '/');
}

} // namespace

// Members are destroyed in reverse order of declaration, so the queue goes before the syncer it
// was built on.
FileSyncWrapper::~FileSyncWrapper() = default;

FileSyncWrapper* FileSyncWrapper::Instance()
{
    return TheInstance();
}

void FileSyncWrapper::Awake()
{
    // A second wrapper leaves here before it creates a syncer, so the live one keeps its jobs and
    // callbacks. If the earlier wrapper has been destroyed, the pointer is null and this one takes
    // over.
    if (TheInstance() && TheInstance() != this) {
        Object()->Destroy();
        return;
    }
    TheInstance() = this;
    // Its object should hold nothing else: it stays for the whole run, and a later scene's wrapper destroys its own.
    SceneManager::Current().KeepAcrossLoads(*Object());
    SetUpFileSyncer();
    if (_fileSyncer)
        StartTask([](FileSyncer& syncer) -> Routine {
            // The syncer comes in as a parameter because a coroutine keeps its parameters in its
            // frame, while the captures of this temporary lambda would be gone after the first
            // suspension. A failed check is logged and goes no further.
            try {
                co_await syncer.CheckIntegrity();
            } catch (const std::exception& error) {
                Log::Warning(QString("The store's integrity check failed : ") + error.what());
            }
        }(*_fileSyncer));
}

// Catches its own failures, so Awake carries on with _fileSyncer null.
void FileSyncWrapper::SetUpFileSyncer()
{
    try {
        const auto mode =
            _appSettings ? _appSettings->EditorInstanceBuildMode() : AppSettings::SerializedRuntimeBuildMode();
        const IOConfig::Server server = IOConfig::ServerFor(mode);
        // A service without an address is not contacted.
        if (server.uri.isEmpty())
            throw FileSyncException("No file-sync server is configured");
        _fileSyncer =
            std::make_unique<FileSyncer>(IOConfig::STORAGE_PATH(), QUrl(server.uri),
                                         VONK::Library::Extensions::ByteArrayExtensions::ToByteArray(server.apiKey));
        _fileSyncQueue = std::make_unique<Queue::FileSyncQueue>(*_fileSyncer, true);
    } catch (const FileSyncException& error) {
        Log::Error(QString("SetUpFileSyncer FileSyncException : ") + error.what());
    } catch (const std::exception& error) {
        Log::Error(QString("SetUpFileSyncer Exception : ") + error.what());
    }
}

// Covers size queries, synchronisations and the queue. Update checks don't set _isBusy, so they
// don't count.
bool FileSyncWrapper::IsBusy() const
{
    return _isBusy || (_fileSyncQueue && (_fileSyncQueue->IsProcessing() || !_fileSyncQueue->IsEmpty()));
}

// Not a coroutine itself: without a syncer the exception leaves at the call, not when the task is
// awaited. DeleteLocalPath behaves in the same way.
QCoro::Task<> FileSyncWrapper::CheckIntegrity()
{
    return RequireSyncer().CheckIntegrity();
}

FileSyncer& FileSyncWrapper::RequireSyncer() const
{
    if (!_fileSyncer)
        throw FileSyncException("The synchroniser could not be set up");
    return *_fileSyncer;
}

// With a single folder the result carries its name whatever the outcome. The list overload fills
// the path only when an update is found, as no one folder stands for "none" or for an error.
void FileSyncWrapper::CheckIfUpdateAvailable(const QString& folderPath, OnChecked callback)
{
    StartTask(CheckFolders({folderPath}, true, std::move(callback)));
}

void FileSyncWrapper::CheckIfUpdateAvailable(const QStringList& folderPaths, OnChecked callback)
{
    StartTask(CheckFolders(folderPaths, false, std::move(callback)));
}

// Takes the list and the callback by value, because the caller's own may be gone when the
// coroutine resumes.
Routine FileSyncWrapper::CheckFolders(QStringList folders, bool namesTheFolder, OnChecked callback)
{
    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    UpdateCheckResult result{ResultType::NoUpdate, namesTheFolder ? folders.value(0) : QString()};
    try {
        for (const QString& folder : folders) {
            if (co_await RequireSyncer().IsUpdateAvailableAsync('/' + folder)) {
                result = {ResultType::UpdateAvailable, folder};
                break;
            }
        }
    } catch (const std::exception& error) {
        Log::Error(QString("UpdateCheck Error : ") + error.what());
        result = {ResultType::Error, namesTheFolder ? result.path : QString()};
    }
    if (callback)
        Guarded([&] { callback(result); });
}

void FileSyncWrapper::GetDownloadInfos(const QString& folder, std::function<void(const UpdateInfo&)> onFinished,
                                       OnError onError, OnCanceled onCanceled)
{
    StartTask(QuerySizes({folder}, std::move(onFinished), std::move(onError), std::move(onCanceled)));
}

// Its callbacks live in the coroutine's frame, not in the members that a synchronisation uses.
Routine FileSyncWrapper::QuerySizes(QStringList folders, std::function<void(const UpdateInfo&)> onFinished,
                                    OnError onError, OnCanceled onCanceled)
{
    _isBusy = true;
    UpdateInfo sum;
    std::exception_ptr failure;
    bool canceled = false;
    try {
        // A new handler for each job, so that a cancel meant for an earlier one can't stop this
        // one. The local copy keeps it alive even if the member is reset or replaced during a
        // wait.
        _cancellationHandler = std::make_shared<CancellationHandler>();
        const CancellationHandlerPtr handler = _cancellationHandler;
        handler->ThrowIfCancellationRequested();
        for (const QString& folder : folders) {
            const UpdateInfo info = co_await RequireSyncer().GetUpdateInfoAsync('/' + folder, handler);
            handler->ThrowIfCancellationRequested();
            sum.DownloadSize += info.DownloadSize;
            sum.FilesToLoad += info.FilesToLoad;
        }
        _cancellationHandler.reset();
    } catch (const OperationCanceledException&) {
        canceled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared ahead of the callbacks, so that IsBusy no longer counts this query when they ask.
    _isBusy = false;

    // At most one callback runs. A cancelled query without onCanceled ends silently, since the
    // last branch also tests for it.
    Guarded([&] {
        if (canceled && onCanceled)
            onCanceled();
        else if (failure && onError)
            onError(failure);
        else if (!canceled && !failure && onFinished)
            onFinished(sum);
    });
}

void FileSyncWrapper::UpdateFolder(const QString& folder, OnProgress onProgressChanged, OnProgress onFinished,
                                   OnError onError, OnCanceled onCanceled)
{
    UpdateFolders({folder}, std::move(onProgressChanged), std::move(onFinished), std::move(onError),
                  std::move(onCanceled));
}

void FileSyncWrapper::UpdateFolders(const QStringList& folders, OnProgress onProgressChanged, OnProgress onFinished,
                                    OnError onError, OnCanceled onCanceled)
{
    // A cancelled or failed run leaves its partial bytes here, so the counters and the record are
    // cleared before the new run reports anything.
    _bytesDownloadedForRunningRequest = 0;
    _isBusy = true;
    _bytesToDownload = 0;
    _bytesDownloadedFinishedRequests = 0;
    _onProgressChanged = std::move(onProgressChanged);
    _onFinished = std::move(onFinished);
    _onError = std::move(onError);
    _onCanceled = std::move(onCanceled);
    _currentProgressInfo = {};
    StartTask(Synchronize(folders));
}

Routine FileSyncWrapper::Synchronize(QStringList folders)
{
    std::exception_ptr failure;
    bool canceled = false;
    try {
        // Inside the try, so that a missing syncer reaches _onError like a failed download.
        FileSyncer& syncer = RequireSyncer();
        ConnectToSyncer();
        _cancellationHandler = std::make_shared<CancellationHandler>();
        const CancellationHandlerPtr handler = _cancellationHandler;
        handler->ThrowIfCancellationRequested();

        // Sizes of all folders are summed before the first is loaded, so the total that progress
        // is measured against stays fixed during the download.
        for (const QString& folder : folders) {
            const UpdateInfo info = co_await syncer.GetUpdateInfoAsync('/' + folder, handler);
            handler->ThrowIfCancellationRequested();
            _bytesToDownload += info.DownloadSize;
            _currentProgressInfo.filesToLoad += info.FilesToLoad;
        }
        _currentProgressInfo.bytesToLoad = _bytesToDownload;
        Report();
        // The report above ran the caller's callback, which may have called CancelDownload.
        handler->ThrowIfCancellationRequested();

        for (const QString& folder : folders) {
            co_await syncer.SynchronizeAsync('/' + folder, handler, IFileSyncer::SyncMode::SpeedOptimized);
            handler->ThrowIfCancellationRequested();
            // Counted once: the getters add the running folder's bytes to these.
            _bytesDownloadedFinishedRequests += std::exchange(_bytesDownloadedForRunningRequest, 0);
        }
        _cancellationHandler.reset();

        _currentProgressInfo.type = Type::COMPLETE_PROCESS;
        _currentProgressInfo.state = State::FINISH;
        _currentProgressInfo.currentProgress = 1;
        // Both file counters are set to the total, so the last record reads 3 of 3 even if fewer
        // file starts were signalled.
        _currentProgressInfo.currentFileLoading = _currentProgressInfo.filesLoaded = _currentProgressInfo.filesToLoad;
    } catch (const OperationCanceledException& cancel) {
        Log::Info(QString("cancel exception oce : ") + cancel.what());
        canceled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    _isBusy = false;

    Guarded([&] {
        if (canceled) {
            if (_onCanceled)
                _onCanceled();
        } else if (failure) {
            if (_onError)
                _onError(failure);
        } else if (_onFinished) {
            _onFinished(_currentProgressInfo);
        }
    });
}

// Only asks for the stop: the job ends when it next checks the handler, and reports through its
// onCanceled. Before the first job and after a successful one there is no handler, and nothing
// happens.
void FileSyncWrapper::CancelDownload()
{
    if (_cancellationHandler)
        _cancellationHandler->Cancel();
}

// Looks in ROOT_FOLDER alone, not in the unzipped tree, and a plain file at the path gives false.
bool FileSyncWrapper::IsLocalPathExisting(const QString& path) const
{
    return QFileInfo(IOConfig::ROOT_FOLDER() + '/' + path).isDir();
}

QCoro::Task<> FileSyncWrapper::DeleteLocalPath(const QString& path)
{
    return RequireSyncer().RemoveLocal(path);
}

void FileSyncWrapper::DeleteLocalPathWithoutFileSync(const QString& path)
{
    for (const QString& root : {IOConfig::ROOT_FOLDER(), IOConfig::ROOT_FOLDER_UNZIPPED()}) {
        // filePath returns an absolute path unchanged, so DeleteLocalBook can pass whole paths;
        // both rounds then name the same folder, and the second finds it gone.
        const QString folder = QDir(root).filePath(path);
        // Tested against both roots, because an absolute path into one tree also comes up in the
        // round of the other.
        if (!LiesInside(folder, IOConfig::ROOT_FOLDER()) && !LiesInside(folder, IOConfig::ROOT_FOLDER_UNZIPPED())) {
            Log::Error("A folder outside the store is not deleted : " + path);
            continue;
        }
        if (QFileInfo(folder).isDir())
            Disk::DeleteFolder(folder);
    }
    if (_fileSyncer)
        _fileSyncer->CheckIntegritySynchron();
}

// Folders that don't exist are passed over, which also spares the store's check after each
// deletion.
void FileSyncWrapper::DeleteLocalBook(const QString& directory)
{
    for (const QString& folder :
         {IOConfig::GetPublicationPath(directory), IOConfig::GetPublicationPathUnzipped(directory)}) {
        if (QFileInfo(folder).isDir())
            DeleteLocalPathWithoutFileSync(folder);
    }
}

} // namespace OZEL::IO
