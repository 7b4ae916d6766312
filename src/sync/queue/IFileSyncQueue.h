#pragma once

#include "sync/syncer/IFileSyncer.h"

#include <functional>

namespace VONK::FileSync::Queue {

class FileSyncQueueException : public std::runtime_error {
public:
    explicit FileSyncQueueException(const char* message = "") : runtime_error(message) {}
};

struct ProgressInfo {
    float Progress = 0; ///< 1 for a job that has nothing to fetch
    qint64 DownloadedBytes = 0;
    qint64 TotalBytes = 1;
    int hash = 0;
    QString path;
};

/// A job of the queue. The caller says what to synchronise and whom to tell; the queue fills in the rest.
struct SyncRequest {
    using Callback = std::function<void(const ProgressInfo&)>;

    QString Path;
    IFileSyncer::SyncMode SyncMode = IFileSyncer::SyncMode::SpeedOptimized;
    Callback OnBegin;
    Callback OnProgressChanged;
    Callback OnComplete;
    std::function<void(const SyncRequest&)> OnCanceled; ///< from within Cancel and CancelAll

    int Hash = 0;
    CancellationHandlerPtr CancellationHandler; ///< none until the job starts
};

/// Runs synchronisations one after another. A job stays queued until it has succeeded or is cancelled; a failure
/// stops the processing, and the job runs again at the next one.
class IFileSyncQueue {
public:
    virtual ~IFileSyncQueue() = default;

    virtual bool AutoStartProcessing() const = 0;
    virtual void SetAutoStartProcessing(bool autoStart) = 0;

    /// Returns the job's key. Throws FileSyncQueueException when the path, or one above or below it, is queued.
    virtual int Add(SyncRequest job, bool hasPriority = false) = 0;

    /// Ends when the queue is empty or a job has failed, without throwing.
    virtual QCoro::Task<> ProcessQueueAsync() = 0;

    virtual bool Contains(int hashCode) const = 0;
    virtual bool Contains(const QString& path) const = 0;
    virtual void Cancel(int hashCode) = 0;
    virtual void CancelAll() = 0;
    virtual bool IsProcessing() const = 0;
    virtual bool IsEmpty() const = 0;
};

} // namespace VONK::FileSync::Queue
