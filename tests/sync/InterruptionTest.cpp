/*
 * Breaks off runs at awkward moments and checks that the mirror holds whole files and that the
 * next run completes it. The Interruption tests start from three files synced as old and published
 * again as new, then stop a run by faults, a cancel or the end of the synchroniser. The Killing
 * tests run the sync in a separate process and kill it, so that none of its cleanup code can run.
 * They reset the fixture's synchroniser before the process starts and reopen it after the process
 * has ended, so the two do not share the database.
 */
#include "SyncFixture.h"

#include "platform/scene/Tasks.h"
#include "support/Paths.h"

#include <QProcess>

#include <random>

using namespace Testing;
using namespace VONK::FileSync;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A run that has three files to update, of which the second goes wrong.
class Interruption : public SyncFixture {
protected:
    Interruption()
    {
        Publish({{"a/1", "old"}, {"a/2", "old"}, {"a/3", "old"}});
        Sync();
        Publish({{"a/1", "new"}, {"a/2", QByteArray(5000, 'n')}, {"a/3", "new"}});
    }

    // Hands back the running task once the 3 bytes of /a/1 and half of the 5000 bytes of /a/2 are
    // in. It checks with EXPECT because ASSERT works only in functions that return void.
    QCoro::Task<> StartAndStall(const CancellationHandlerPtr& handler = {})
    {
        server.FailDownload("/a/2", Fault::Stall());
        auto run = syncer->SynchronizeAsync("/", handler);
        // The file after the stalled one may have arrived too, ahead of its turn.
        EXPECT_TRUE(stage.StepUntil([&] { return syncer->DownloadedBytes() >= 3 + 2500; }));
        return run;
    }

    // /a/3 may have been received before the stop, but it must not take its place ahead of /a/2,
    // so both still read old. The next run then has exactly these two to fetch.
    void ExpectWholeFilesAndResumption()
    {
        EXPECT_EQ(Mirror(), (Tree{{"a/1", "new"}, {"a/2", "old"}, {"a/3", "old"}}));
        EXPECT_THAT(PartialFiles(), IsEmpty());
        server.ClearFaults();
        EXPECT_THAT(Sync(), testing::UnorderedElementsAre("/a/2", "/a/3"));
        EXPECT_EQ(Mirror(), Served());
    }
};

TEST_F(Interruption, ABadAnswerFailsTheRunWithAClearMessage)
{
    const std::pair<Fault, QString> cases[] = {
        {Fault::CutBody(), "The network connection was lost"},
        {Fault::HttpError(404), "404 not found"},
        {Fault::ErrorReply("PathNotFound"), "Unexpected response status: Error: PathNotFound"},
    };
    for (const auto& [fault, message] : cases) {
        server.FailDownload("/a/2", fault);
        EXPECT_EQ(FailureOfSync(), message);
        EXPECT_TRUE(stage.log.Contains("FileSyncer DownloadFileAsync exception : " + message));
    }

    // Here the metadata request already gets something that is no JSON, so the run fails before it
    // can ask for a file.
    server.FailEverything(Fault::Reply("<html>Bitte anmelden</html>"));
    EXPECT_THAT(FailureOfSync().toStdString(), testing::StartsWith("The server's reply could not be read"));
    ExpectWholeFilesAndResumption();
}

TEST_F(Interruption, AFullDisk)
{
    const int id = syncer->StorageDb().GetResourceByPath("/a/2")->Id;
    // Writes to /dev/full fail for lack of space. The partial file's path depends on the id in the
    // database, so the link sits exactly where the download will write. It has to be gone
    // afterwards like other partial files.
    ASSERT_TRUE(QFile::link("/dev/full", LocalMirror(root).PartialFilePath(id)));

    EXPECT_EQ(FailureOfSync(), "Disk full");
    ExpectWholeFilesAndResumption();
}

TEST_F(Interruption, AStalledServer)
{
    auto run = StartAndStall();
    stage.Advance(10.5);

    EXPECT_EQ(FailureOf([&] { stage.Await(std::move(run)); }), "Timeout");
    ExpectWholeFilesAndResumption();
}

TEST_F(Interruption, Cancelling)
{
    const auto handler = std::make_shared<CancellationHandler>();
    auto run = StartAndStall(handler);

    handler->Cancel();

    // Checked before the task is awaited, so the partial files must be gone when Cancel returns.
    EXPECT_THAT(PartialFiles(), IsEmpty());
    EXPECT_THROW(stage.Await(std::move(run)), OperationCanceledException);
    ExpectWholeFilesAndResumption();
}

// Between two files the run may wait on a flush; a cancel that comes then starts no other file.
TEST_F(Interruption, ACancelBetweenTwoFilesStartsNoOther)
{
    const auto handler = std::make_shared<CancellationHandler>();
    int started = 0, completed = 0;
    QObject::connect(&*syncer, &FileSyncer::downloadFileStarted, [&] { ++started; });
    QObject::connect(&*syncer, &FileSyncer::downloadFileCompleted, [&] { ++completed; });
    // The first change of the byte count after /a/1 has completed triggers the cancel, from inside
    // a signal of the run itself.
    QObject::connect(&*syncer, &FileSyncer::downloadedBytesChanged, [&] {
        if (completed == 1)
            handler->Cancel();
    });

    EXPECT_THROW(stage.Await(syncer->SynchronizeAsync("/", handler)), OperationCanceledException);
    EXPECT_EQ(started, 1);
    ExpectWholeFilesAndResumption();
}

TEST_F(Interruption, DestroyingTheSynchroniser)
{
    auto run = StartAndStall();

    // The run is still suspended when its synchroniser goes. Awaiting it afterwards has to throw
    // and must not reach into the destroyed object.
    Reopen();

    EXPECT_THROW(stage.Await(std::move(run)), Platform::OwnerGone);
    ExpectWholeFilesAndResumption();
}

TEST_F(Interruption, AFailedDownloadStopsTheOneBesideItAndIsReportedAlone)
{
    server.SetFaults([](const Sample::Call& call) -> std::optional<Fault> {
        if (call.path == "/a/2")
            return Fault::HttpError(500);
        if (call.path == "/a/3")
            return Fault::Stall();
        return {};
    });
    auto run = syncer->SynchronizeAsync();

    // Well before the stalled download would time out.
    ASSERT_TRUE(stage.StepUntil([&] { return run.isReady(); }, 5));
    EXPECT_EQ(FailureOf([&] { stage.Await(std::move(run)); }), "500 internal server error");
    // A count of 1 means that the download of /a/3, stopped because of the other one, logs nothing
    // itself.
    EXPECT_EQ(stage.log.Count("FileSyncer DownloadFileAsync exception"), 1);
    ExpectWholeFilesAndResumption();
}

TEST_F(Interruption, AFailureOfADownloadFetchedAheadWaitsForTheFilesBeforeIt)
{
    server.SetFaults([](const Sample::Call& call) -> std::optional<Fault> {
        if (call.path == "/a/2")
            return Fault::Stall();
        if (call.path == "/a/3")
            return Fault::HttpError(404);
        return {};
    });
    auto run = syncer->SynchronizeAsync();
    // The request for /a/3 has been answered with its error while /a/2 is still halfway. The run
    // has to hold that error back until /a/2 is complete and in place.
    ASSERT_TRUE(stage.StepUntil([&] { return server.DownloadedPaths().contains("/a/3") && server.IsStalling(); }));
    server.FailDownload("/a/3", Fault::HttpError(404)); // lets /a/2 go on

    EXPECT_EQ(FailureOf([&] { stage.Await(std::move(run)); }), "404 not found");
    EXPECT_EQ(stage.log.Count("FileSyncer DownloadFileAsync exception"), 1);
    EXPECT_EQ(Mirror(), (Tree{{"a/1", "new"}, {"a/2", QByteArray(5000, 'n')}, {"a/3", "old"}}));
    EXPECT_THAT(PartialFiles(), IsEmpty());
    server.ClearFaults();
    EXPECT_THAT(Sync(), ElementsAre("/a/3"));
}

// Four downloads in flight, each half received, when the run ends; the server's tree changes before the next run.
TEST_F(Interruption, WithFourDownloadsInFlightLeavesNothingForTheNextRunToTripOn)
{
    CancellationHandlerPtr cancel;
    const std::pair<const char*, std::function<void()>> stops[] = {
        {"cancel", [&] { cancel->Cancel(); }},
        {"destroy", [&] { Reopen(); }},
        {"timeout", [&] { stage.Advance(10.5); }},
    };
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        cancel = std::make_shared<CancellationHandler>();
        // In the previous round /a/5 became a folder. It has to go before /a/5 can be published as
        // a file again.
        Withdraw("a");
        Publish({{"a/1", "old"}, {"a/2", "old"}, {"a/3", "old"}, {"a/4", "old"}, {"a/5", "old"}, {"a/6", "old"}});
        Sync();
        Publish({{"a/1", "new"},
                 {"a/2", QByteArray(5000, '2')},
                 {"a/3", QByteArray(5000, '3')},
                 {"a/4", QByteArray(5000, '4')},
                 {"a/5", QByteArray(5000, '5')},
                 {"a/6", "new"}});
        server.SetFaults([](const Sample::Call& call) {
            return call.path >= "/a/2" && call.path <= "/a/5" ? std::optional(Fault::Stall()) : std::nullopt;
        });
        auto run = syncer->SynchronizeAsync("/", name == std::string("cancel") ? cancel : nullptr);
        // /a/1 is in with its 3 bytes and the four large files with half of theirs: 3 + 4 * 2500 =
        // 10003.
        ASSERT_TRUE(stage.StepUntil([&] { return syncer->DownloadedBytes() == 3 + 4 * 2500; }));
        stop();
        EXPECT_ANY_THROW(stage.Await(std::move(run)));
        EXPECT_THAT(PartialFiles(), IsEmpty());

        server.ClearFaults();
        // The interrupted files meet different fates: /a/2 stays as published, /a/3 is gone, /a/4
        // has new content and /a/5 turns into a folder. Leftovers of the halted downloads would
        // get in the way of one or the other.
        Withdraw("a/3");
        Withdraw("a/5");
        Publish({{"a/4", "changed"}, {"a/5/x", "x"}});
        Sync();
        EXPECT_EQ(Mirror(), Served());
        EXPECT_THAT(PartialFiles(), IsEmpty());
        EXPECT_FALSE(IsOutdated("/"));
    }
}

TEST_F(Interruption, DestroyedWhileAZipIsExtractedAndTheFilesAfterItAreInFlight)
{
    std::vector<std::pair<QString, QByteArray>> entries;
    // 200 entries of 4000 bytes make the extraction long enough for Reopen to fall into it. The
    // name 0.zip sorts before the three files, which stall behind it.
    for (int number = 0; number < 200; ++number)
        entries.emplace_back(QString("e%1").arg(number), QByteArray(4000, char('a' + number % 26)));
    Publish({{"a/0.zip", ZipOf(entries)}});
    server.SetFaults([](const Sample::Call& call) {
        return call.path.startsWith("/a/") && call.path != "/a/0.zip" ? std::optional(Fault::Stall()) : std::nullopt;
    });
    bool extracting = false;
    QObject::connect(&*syncer, &FileSyncer::unzipFileStarted, [&] { extracting = true; });
    auto run = syncer->SynchronizeAsync();
    ASSERT_TRUE(stage.StepUntil([&] { return extracting; }));

    Reopen();

    EXPECT_THROW(stage.Await(std::move(run)), Platform::OwnerGone);
    EXPECT_THAT(PartialFiles(), IsEmpty());
    server.ClearFaults();
    Sync();
    EXPECT_EQ(Mirror().size(), 4);
    EXPECT_EQ(Unzipped().size(), 200);
    EXPECT_THAT(PartialFiles(), IsEmpty());
}

TEST_F(Interruption, AHalfFilledFolderGoesWhenTheServerDropsIt)
{
    Publish({{"new/1", "1"}, {"new/2", "2"}});
    // The folder /new is left with one file out of two. When the server drops it, the next run
    // must still know of it and remove it.
    server.FailDownload("/new/2", Fault::HttpError(500));
    EXPECT_EQ(FailureOfSync(), "500 internal server error");

    Withdraw("new");
    Sync();

    EXPECT_EQ(Mirror(), Served());
}

TEST_F(Interruption, AZipIsFetchedAgainUntilItHasBeenExtracted)
{
    const QByteArray zip = ZipOf({{"x", "content"}});
    // The first archive is cut in half. The second keeps its structure, since ZipOf stores without
    // compression and the replacement is as long as the original, but its entry no longer matches
    // its checksum.
    for (const QByteArray& broken : {zip.left(zip.size() / 2), QByteArray(zip).replace("content", "CONTENT")}) {
        Publish({{"z.zip", broken}});
        EXPECT_THAT(FailureOfSync().toStdString(), testing::StartsWith("The zip file could not be read"));
        EXPECT_TRUE(IsOutdated("/z.zip"));
    }

    Publish({{"z.zip", zip}});
    const auto handler = std::make_shared<CancellationHandler>();
    // The cancel comes when the archive is whole on disk but not yet unpacked. The mirror still
    // holds the served bytes, and even so the zip must count as due in the next run.
    QObject::connect(&*syncer, &FileSyncer::unzipFileStarted, [handler] { handler->Cancel(); });
    EXPECT_THROW(stage.Await(syncer->SynchronizeAsync("/", handler)), OperationCanceledException);
    EXPECT_EQ(Mirror(), Served());

    EXPECT_THAT(Sync(), ElementsAre("/z.zip"));
    EXPECT_EQ(Unzipped(), (Tree{{"x", "content"}}));
}

using Killing = SyncFixture;

TEST_F(Killing, WhileTwoDownloadsAreInFlightKeepsEveryRowTrueToItsFile)
{
    const Tree earlier{{"a/1", "old"}, {"a/2", "old"}, {"a/3", "old"}};
    const Tree current{{"a/1", "new"}, {"a/2", QByteArray(5000, 'n')}, {"a/3", "new"}};
    Publish(earlier);
    Sync();
    Publish(current);
    syncer.reset();
    server.ClearCalls();
    server.FailDownload("/a/2", Fault::Stall());

    QProcess process;
    process.start(BuildPath("bin/bench-sync"), {server.Uri().toString(), server.ApiKeyHex(), "/", root});
    ASSERT_TRUE(process.waitForStarted());
    // The file after the stalled one has been sent whole.
    while (!(server.IsStalling() && server.DownloadedPaths().contains("/a/3")) && !process.waitForFinished(0))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The server having sent /a/3 does not mean that the process has taken it in, so it gets a
    // moment before the kill.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    process.kill();
    process.waitForFinished();

    Reopen();
    QStringList finished;
    for (const auto& [name, content] : Mirror()) {
        const auto row = syncer->StorageDb().GetResourceByPath('/' + name);
        // A row with a hash claims that the file has its current content. Without one, the file
        // may hold the old version or the new, but not a mixture. /a/2 still reads old at this
        // point, so its row must have lost the hash of the earlier sync.
        const bool isWhole = row && row->Hash;
        EXPECT_TRUE(content == current.at(name) || (!isWhole && content == earlier.at(name))) << name.toStdString();
        if (isWhole)
            finished.append('/' + name);
    }
    EXPECT_FALSE(finished.contains("/a/2"));
    server.ClearFaults();
    for (const QString& path : Sync())
        EXPECT_FALSE(finished.contains(path)) << path.toStdString();
    EXPECT_EQ(Mirror(), Served());
    EXPECT_THAT(PartialFiles(), IsEmpty());
}

TEST_F(Killing, AtAnyMomentLeavesWholeFilesAndTheNextRunFetchesOnlyTheRest)
{
    constexpr int FILES = 12;
    // When packed, numbers 0, 4 and 8 become zips; otherwise they are the text files that
    // extraction should leave. For version 3 and number 4 that is f1/4.zip with the entry 4.txt,
    // or f1/4.txt, with 304 repeated 20000 times. The version in the content makes a mixture of
    // two rounds visible.
    const auto versionOf = [](int version, bool packed) {
        Tree files;
        for (int number = 0; number < FILES; ++number) {
            const QString name = QString("f%1/%2").arg(number % 3).arg(number);
            const QByteArray content = QByteArray::number(version * 100 + number).repeated(20'000);
            if (number % 4 != 0)
                files[name] = content;
            else if (packed)
                files[name + ".zip"] = ZipOf({{QString::number(number) + ".txt", content}});
            else
                files[name + ".txt"] = content;
        }
        return files;
    };

    Tree earlier;
    std::mt19937 random(1);
    // A round waits for at least round % 12 downloads before the kill, so over 24 rounds the
    // counts 0 to 11 come up twice. Rounds 12 and 24 wait for none.
    for (int round = 1; round <= 2 * FILES; ++round) {
        SCOPED_TRACE(round);
        const Tree current = versionOf(round, true);
        Publish(current);
        syncer.reset();
        server.ClearCalls();

        // The delay only spreads the kills over the steps of a file; the checks hold wherever they fall.
        QProcess process;
        process.start(BuildPath("bin/bench-sync"), {server.Uri().toString(), server.ApiKeyHex(), "/", root});
        ASSERT_TRUE(process.waitForStarted());
        // waitForFinished(0) returns at once. It ends the loop if the process is through before
        // the count is reached.
        while (server.DownloadedPaths().size() < round % FILES && !process.waitForFinished(0))
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        process.kill();
        process.waitForFinished();

        for (const auto& [name, content] : Mirror()) {
            // A zip may differ from both versions, because the names of its entries replace it
            // after extraction. In round 1 earlier is empty, and the lookup gives an empty content
            // where at would throw.
            const bool isWhole = content == current.at(name) || content == earlier[name];
            EXPECT_TRUE(isWhole || name.endsWith(".zip")) << name.toStdString();
        }

        // A download whose row says that it is whole is not fetched again. Rows follow their files in groups, so the
        // files of the group that the kill interrupted may be.
        Reopen();
        QStringList finished;
        for (const QString& path : server.DownloadedPaths()) {
            if (const auto row = syncer->StorageDb().GetResourceByPath(path); row && row->Hash)
                finished.append(path);
        }
        for (const QString& path : Sync())
            EXPECT_FALSE(finished.contains(path)) << path.toStdString();

        Tree local = Mirror();
        // The zips now hold lists of names, so they are left out and the extracted files take
        // their place. The result has the shape of versionOf(round, false), for example f1/4.txt
        // for f1/4.zip.
        std::erase_if(local, [](const auto& file) { return file.first.endsWith(".zip"); });
        local.merge(Unzipped());
        ASSERT_TRUE(local == versionOf(round, false));
        ASSERT_THAT(PartialFiles(), IsEmpty());
        // The next round's leftovers may still be of this version, so it becomes the other content
        // that a file may hold.
        earlier = current;
    }
}

} // namespace
