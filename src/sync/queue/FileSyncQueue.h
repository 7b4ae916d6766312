/*
 * Declares the queue that works through synchronisation jobs in sequence on one IFileSyncer. Jobs
 * wait until ProcessQueueAsync is called, or start on Add when auto-start is on.
 */
#pragma once

#include "sync/queue/IFileSyncQueue.h"

#include <deque>

namespace VONK::FileSync::Queue {

/// The synchroniser must outlive the queue.
class FileSyncQueue : public QObject, public IFileSyncQueue {
    Q_OBJECT

public:
    using SyncRequest = Queue::SyncRequest;

    explicit FileSyncQueue(IFileSyncer& fileSyncer, bool autoStartProcessing = false);

    bool AutoStartProcessing() const override { return _autoStartProcessing; }
    // Turning this on starts nothing by itself; jobs already queued wait for the next Add or
    // ProcessQueueAsync.
    void SetAutoStartProcessing(bool autoStart) override { _autoStartProcessing = autoStart; }

    int Add(SyncRequest job, bool hasPriority = false) override;
    QCoro::Task<> ProcessQueueAsync() override;
    bool Contains(int hashCode) const override;
    bool Contains(const QString& path) const override;
    void Cancel(int hashCode) override;
    void CancelAll() override;
    bool IsProcessing() const override { return _isProcessing; }
    bool IsEmpty() const override { return _queue.empty(); }

signals:
    void errorOccurred(std::exception_ptr error);
    void processingEnded();

private:
    using Job = std::shared_ptr<SyncRequest>;

    void VerifyPath(const QString& path) const;
    QCoro::Task<> Run(Job job);
    static void Cancel(SyncRequest& job);

    IFileSyncer& _fileSync;
    bool _autoStartProcessing;
    // Includes the running job, which leaves on success or cancellation.
    std::deque<Job> _queue;
    // True for the whole processing loop; it keeps a second loop from starting.
    bool _hasProcessingTask = false;
    // True from the start of a job until its synchronisation ends, so it is false while OnComplete
    // runs.
    bool _isProcessing = false;
};

} // namespace VONK::FileSync::Queue
