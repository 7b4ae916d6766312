// How the FileSyncWrapper turns the synchroniser's signals into one progress record for the running job.

#include "app/catalogue/io/FileSyncWrapper.h"

#include "platform/Log.h"
#include "platform/scene/Time.h"

using namespace Platform;
using namespace VONK::FileSync;

namespace OZEL::IO {

namespace {

using Type = FileSyncWrapper::ProgressInfo::Type;
using State = FileSyncWrapper::ProgressInfo::State;

} // namespace

// Runs at the start of each synchronisation, while the connections outlast it. Without
// Qt::UniqueConnection a second run would get each signal twice and, for one, count every started
// file as two. _fileSyncer must be set, which Synchronize makes sure of through RequireSyncer.
void FileSyncWrapper::ConnectToSyncer()
{
    FileSyncer* syncer = _fileSyncer.get();
    connect(syncer, &FileSyncer::downloadFileStarted, this, &FileSyncWrapper::OnFileDownloadStarted,
            Qt::UniqueConnection);
    connect(syncer, &FileSyncer::currentFileProgressChanged, this, &FileSyncWrapper::OnFileDownloadProgressChanged,
            Qt::UniqueConnection);
    connect(syncer, &FileSyncer::unzipFileStarted, this, &FileSyncWrapper::OnFileUnzipStarted, Qt::UniqueConnection);
    connect(syncer, &FileSyncer::unzipFileProgressChanged, this, &FileSyncWrapper::OnFileUnzipProgressChanged,
            Qt::UniqueConnection);
    connect(syncer, &FileSyncer::unzipFileCompleted, this, &FileSyncWrapper::OnFileUnzipCompleted,
            Qt::UniqueConnection);
    connect(syncer, &IFileSyncer::downloadedBytesChanged, this, &FileSyncWrapper::OnDownloadedBytesChanged,
            Qt::UniqueConnection);
}

void FileSyncWrapper::Report()
{
    if (_onProgressChanged)
        Guarded([this] { _onProgressChanged(_currentProgressInfo); });
}

void FileSyncWrapper::OnFileDownloadStarted()
{
    _currentProgressInfo.type = Type::DOWNLOAD_FILE;
    _currentProgressInfo.state = State::BEGIN;
    _currentProgressInfo.currentProgress = 0;
    // Counts from 1 while files load: 0 means that none has started in this run.
    ++_currentProgressInfo.currentFileLoading;
    Report();
}

void FileSyncWrapper::OnFileDownloadProgressChanged(const Meta::ProgressInfo& progress)
{
    _currentProgressInfo.type = Type::DOWNLOAD_FILE;
    _currentProgressInfo.state = State::PROGRESS;
    _currentProgressInfo.currentProgress = progress.Progress;
    Report();
}

void FileSyncWrapper::OnFileUnzipStarted()
{
    _currentProgressInfo.currentProgress = 0;
    _currentProgressInfo.type = Type::UNZIP_FILE;
    _currentProgressInfo.state = State::BEGIN;
    // Remembers the frame of this report, so that a first progress signal in the same frame sends
    // no second one.
    _lastUnzipReportFrame = Time::FrameCount();
    Report();
}

// The record takes in every signal, but at most one report goes out per frame: of five signals in
// frame 200, after a report in frame 199, the first is reported and the other four only update the
// record.
void FileSyncWrapper::OnFileUnzipProgressChanged(const Unzipper::UnzipInfo& progress)
{
    _currentProgressInfo.type = Type::UNZIP_FILE;
    _currentProgressInfo.state = State::PROGRESS;
    _currentProgressInfo.currentProgress = progress.progress;
    // An extraction reports far more often than the screen is drawn.
    if (std::exchange(_lastUnzipReportFrame, Time::FrameCount()) != Time::FrameCount())
        Report();
}

// Reports without the frame check, so that the end of an extraction gets through even in a frame
// that already had a report.
void FileSyncWrapper::OnFileUnzipCompleted()
{
    _currentProgressInfo.currentProgress = 1;
    _currentProgressInfo.type = Type::UNZIP_FILE;
    _currentProgressInfo.state = State::FINISH;
    Report();
}

// The value is the running folder's total so far, so it replaces the old one and isn't added to
// it. With 200 bytes to load, 50 from finished folders and 100 here, bytesLoaded is 150 and
// completeProgress 0.75.
void FileSyncWrapper::OnDownloadedBytesChanged(qint64 downloadedBytes)
{
    _bytesDownloadedForRunningRequest = downloadedBytes;
    if (_bytesToDownload != 0) {
        _currentProgressInfo.bytesLoaded = downloadedBytes + _bytesDownloadedFinishedRequests;
        // Divided as double, since a float can't hold every byte count above 16,777,216 exactly.
        // The cap holds the value at 1 if more bytes arrive than the sizes announced.
        _currentProgressInfo.completeProgress =
            std::min(1.0f, float(double(_currentProgressInfo.bytesLoaded) / double(_bytesToDownload)));
    } else {
        _currentProgressInfo.bytesLoaded = 0;
        _currentProgressInfo.completeProgress = 1;
    }
    _currentProgressInfo.type = Type::COMPLETE_PROCESS;
    _currentProgressInfo.state = State::PROGRESS;
    Report();
}

// The counters stay after a run, so this still tells of the last one until UpdateFolders clears
// them.
qint64 FileSyncWrapper::GetDownloadedBytesCurrentProcess() const
{
    return _bytesToDownload == 0 ? 0 : _bytesDownloadedFinishedRequests + _bytesDownloadedForRunningRequest;
}

// A total of zero gives 1 and avoids the division; that is also the answer before the first run
// and until the first size is known.
float FileSyncWrapper::GetDownloadProgressCurrentProcess() const
{
    if (_bytesToDownload == 0)
        return 1;
    return float(double(_bytesDownloadedFinishedRequests + _bytesDownloadedForRunningRequest)
                 / double(_bytesToDownload));
}

} // namespace OZEL::IO
