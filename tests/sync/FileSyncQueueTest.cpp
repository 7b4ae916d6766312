/*
 * Runs a FileSyncQueue against the fixture's server and checks what its jobs report, and in which
 * order. Completion and cancel callbacks write text lines into one shared list, and the queue's
 * error signal adds the message of its exception. Where a test compares that list as a whole, a
 * missing, extra or misplaced event fails it.
 */
#include "SyncFixture.h"

#include "sync/queue/FileSyncQueue.h"

using namespace Testing;
using namespace VONK::FileSync::Queue;
using testing::ElementsAre;

namespace {

class SyncQueue : public SyncFixture {
protected:
    SyncQueue()
    {
        Publish({{"a/1", "1234"}, {"b/2", "1"}, {"c/3", ""}});
        // The error arrives as an exception_ptr, so it is rethrown inside FailureOf to get at its
        // text.
        QObject::connect(&queue, &FileSyncQueue::errorOccurred,
                         [this](std::exception_ptr error) { events << FailureOf([&] { rethrow_exception(error); }); });
    }

    int Add(const QString& path, bool hasPriority = false)
    {
        const auto onComplete = [this](const ProgressInfo& info) {
            events << QString("%1 done: %2 of %3").arg(info.path).arg(info.Progress).arg(info.TotalBytes);
        };
        const auto onCanceled = [this](const SyncRequest& job) { events << job.Path + " canceled"; };
        return queue.Add({.Path = path, .OnComplete = onComplete, .OnCanceled = onCanceled}, hasPriority);
    }

    FileSyncQueue queue{*syncer};
    QStringList events;
};

TEST_F(SyncQueue, RefusesPathsThatOverlap)
{
    Add("/a/b");
    // /a/bc begins with the letters of /a/b but is no child of it, so overlap has to be judged by
    // whole path segments.
    const std::pair<QString, QString> cases[] = {
        {"/a/b", "The path you are trying to queue is already in the queue."},
        {"/a/b/c", "A parent of the path you are trying to add is already in the queue."},
        {"/a", "A child of the path you are trying to add is already in the queue."},
        {"/", "A child of the path you are trying to add is already in the queue."},
        {"/a/bc", "no failure"},
    };
    for (const auto& [path, outcome] : cases)
        EXPECT_EQ(FailureOf([&] { Add(path); }), outcome);
}

TEST_F(SyncQueue, APriorityJobRunsNextWithoutInterrupting)
{
    queue.SetAutoStartProcessing(true);
    Add("/a");
    Add("/b");
    Add("/c", true);
    EXPECT_TRUE(queue.IsProcessing());

    stage.Await(queue.ProcessQueueAsync());

    // /a was already running when /c came, so /c overtakes /b alone. The empty file c/3 still ends
    // at progress 1, of 0 bytes.
    EXPECT_THAT(events, ElementsAre("/a done: 1 of 4", "/c done: 1 of 0", "/b done: 1 of 1"));
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_FALSE(queue.IsProcessing());
    EXPECT_EQ(Mirror(), Served());
}

TEST_F(SyncQueue, AFailedJobStaysAndRunsFirstNextTime)
{
    server.FailDownload("/a/1", Fault::HttpError(503));
    Add("/a");
    Add("/b");
    stage.Await(queue.ProcessQueueAsync());
    EXPECT_TRUE(queue.Contains("/a"));
    EXPECT_FALSE(queue.IsProcessing());

    server.ClearFaults();
    stage.Await(queue.ProcessQueueAsync());

    // /b has no event from the first run: the failure of /a ended it before /b had its turn.
    EXPECT_THAT(events, ElementsAre("503 service unavailable", "/a done: 1 of 4", "/b done: 1 of 1"));
}

TEST_F(SyncQueue, CancellingTheRunningJobStopsTheProcessing)
{
    server.FailDownload("/a/1", Fault::Stall());
    const auto cancelHalfway = [this](const ProgressInfo& info) {
        // The stall comes after 2 of the 4 bytes of a/1, which gives exactly 0.5.
        if (info.Progress == 0.5F)
            queue.Cancel(info.hash);
    };
    queue.Add({.Path = "/a", .OnProgressChanged = cancelHalfway});
    Add("/b");

    stage.Await(queue.ProcessQueueAsync());
    EXPECT_FALSE(queue.Contains("/a"));
    queue.CancelAll();

    // The job for /a was added without OnCanceled, so its line comes from the error signal, while
    // /b reports through its own callback.
    EXPECT_THAT(events, ElementsAre("The operation was canceled.", "/b canceled"));
    EXPECT_TRUE(queue.IsEmpty());
}

} // namespace
