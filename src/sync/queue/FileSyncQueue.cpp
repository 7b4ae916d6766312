/*
 * Runs synchronisation jobs one at a time from the front of a deque. Add checks a path against the
 * queued ones and inserts the job; ProcessQueueAsync then awaits Run for the front job until the
 * deque is empty or a job throws. Run shares ownership of its job, so Cancel can take the job out
 * of the deque while Run is suspended. A job that throws during synchronisation stays queued for
 * the next processing.
 */
#include "sync/queue/FileSyncQueue.h"

#include "platform/Log.h"
#include "platform/scene/Tasks.h"

#include <QCoroSignal>

namespace VONK::FileSync::Queue {
namespace {

int KeyOf(const QString& path)
{
    return int(qHash(path));
}

// The added slash keeps "/a" from counting as an ancestor of "/ab". The root needs its own case,
// because "/" plus a slash would match no ordinary path. No path is its own ancestor.
bool IsAncestor(const QString& ancestor, const QString& path)
{
    return ancestor == "/" ? path != "/" : path.startsWith(ancestor + '/');
}

/// Takes a copy, since a callback may cancel its own job and so clear itself.
void Call(SyncRequest::Callback callback, const ProgressInfo& progress)
{
    if (callback)
        callback(progress);
}

} // namespace

FileSyncQueue::FileSyncQueue(IFileSyncer& fileSyncer, bool autoStartProcessing)
    : _fileSync(fileSyncer), _autoStartProcessing(autoStartProcessing)
{}

int FileSyncQueue::Add(SyncRequest job, bool hasPriority)
{
    VerifyPath(job.Path);
    const int key = job.Hash = KeyOf(job.Path);
    // Drops a handler the caller may have set, since Cancel takes a handler as the sign of a
    // started job.
    job.CancellationHandler.reset();
    // A priority job goes to the very front, even ahead of the job now running, so the running job
    // need not be the first element.
    _queue.insert(hasPriority ? _queue.begin() : _queue.end(), std::make_shared<SyncRequest>(std::move(job)));

    // A loop that is already running finds the new job by itself when it tests the queue again.
    if (_autoStartProcessing && !_hasProcessingTask)
        ProcessQueueAsync();
    return key;
}

void FileSyncQueue::VerifyPath(const QString& path) const
{
    if (Contains(path))
        throw FileSyncQueueException("The path you are trying to queue is already in the queue.");
    if (std::ranges::any_of(_queue, [&](const Job& job) { return IsAncestor(job->Path, path); }))
        throw FileSyncQueueException("A parent of the path you are trying to add is already in the queue.");
    if (std::ranges::any_of(_queue, [&](const Job& job) { return IsAncestor(path, job->Path); }))
        throw FileSyncQueueException("A child of the path you are trying to add is already in the queue.");
}

QCoro::Task<> FileSyncQueue::ProcessQueueAsync()
{
    if (_hasProcessingTask) {
        co_await qCoro(this, &FileSyncQueue::processingEnded);
        co_return;
    }

    _hasProcessingTask = true;
    std::exception_ptr failure;
    try {
        while (!_queue.empty())
            co_await Run(_queue.front());
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // Reset before the signals, so that a slot can start processing anew.
    _hasProcessingTask = _isProcessing = false;

    emit processingEnded();
    if (failure)
        emit errorOccurred(failure);
}

QCoro::Task<> FileSyncQueue::Run(Job job)
{
    job->CancellationHandler = std::make_shared<CancellationHandler>();
    _isProcessing = true;

    const bool deep = job->SyncMode != IFileSyncer::SyncMode::LegacyRecursive;
    ProgressInfo progress{.hash = job->Hash, .path = job->Path};
    progress.TotalBytes =
        co_await Platform::WhileAlive(this, _fileSync.GetUpdateSizeAsync(job->Path, job->CancellationHandler, deep));
    Call(job->OnBegin, progress);

    // Its destruction ends the connection when Run finishes or throws. The lambda refers to locals
    // of Run, so it must not outlive them.
    const QObject subscription;
    connect(&_fileSync, &IFileSyncer::downloadedBytesChanged, &subscription, [&](qint64 bytes) {
        progress.DownloadedBytes = bytes;
        // 512 of 2048 bytes give 0.25; a total of 0 gives 1 and avoids the division.
        progress.Progress = progress.TotalBytes > 0 ? float(double(bytes) / double(progress.TotalBytes)) : 1;
        Platform::Guarded([&] { Call(job->OnProgressChanged, progress); });
    });
    co_await Platform::WhileAlive(this, _fileSync.SynchronizeAsync(job->Path, job->CancellationHandler, job->SyncMode));

    // Erases by value, which does nothing if Cancel has already removed the job. It comes before
    // OnComplete, so that callback can queue the same path again.
    std::erase(_queue, job);
    _isProcessing = false;
    Call(job->OnComplete, progress);
}

bool FileSyncQueue::Contains(int hashCode) const
{
    return std::ranges::find(_queue, hashCode, &SyncRequest::Hash) != _queue.end();
}

bool FileSyncQueue::Contains(const QString& path) const
{
    return Contains(KeyOf(path));
}

void FileSyncQueue::Cancel(int hashCode)
{
    const auto position = std::ranges::find(_queue, hashCode, &SyncRequest::Hash);
    if (position == _queue.end())
        return;
    const Job job = *position;
    _queue.erase(position);
    Cancel(*job);
}

void FileSyncQueue::CancelAll()
{
    // The queue is emptied before the first callback runs, so an OnCanceled that adds jobs does
    // not disturb this loop.
    for (const Job& job : std::exchange(_queue, {}))
        Cancel(*job);
}

void FileSyncQueue::Cancel(SyncRequest& job)
{
    // Cleared first, so a Run still in progress has no callbacks left to report to.
    job.OnBegin = job.OnProgressChanged = job.OnComplete = nullptr;
    if (job.CancellationHandler)
        job.CancellationHandler->Cancel();
    if (job.OnCanceled)
        job.OnCanceled(job);
}

} // namespace VONK::FileSync::Queue
