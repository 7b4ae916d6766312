/*
 * Syncs a served tree into a local folder and compares the two. A test publishes or withdraws
 * files, runs a sync, and checks the paths it returned, the files on disk and in places the calls
 * that the server saw. Later steps build on what earlier ones left, so their order matters. To
 * look into a running download, a test stalls the server, steps the stage until some byte count is
 * reached, then clears the fault and awaits the run.
 */
#include "SyncFixture.h"

using namespace Testing;
using namespace VONK::FileSync;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Synchronising : public SyncFixture {
protected:
    QStringList Methods() const
    {
        QStringList methods;
        for (const Sample::Call& call : server.Calls())
            methods.append(call.method + (call.deep ? " deep" : ""));
        return methods;
    }
};

TEST_F(Synchronising, FetchesOnlyWhatChangedAndRemovesWhatIsGone)
{
    Publish({{"a/Übung 1.txt", "1"}, {"a/b/empty", ""}, {"a/b/two", "2"}, {"c/three", "3"}, {"c/four", "4"}});
    EXPECT_EQ(Sync().size(), 5);
    EXPECT_EQ(Mirror(), Served());

    EXPECT_THAT(Sync(), IsEmpty());
    EXPECT_THAT(Methods(), ElementsAre("getMetaData deep"));

    // The folder c has to leave the served tree before a file can take its name, and the run must
    // clear c/three and c/four locally before it can write /c.
    Withdraw("c");
    Withdraw("a/b/empty");
    Publish({{"a/b/two", "II"}, {"c", "a file in place of a folder"}});
    EXPECT_THAT(Sync(), ElementsAre("/a/b/two", "/c"));
    EXPECT_EQ(Mirror(), Served());
    EXPECT_FALSE(syncer->IsLocalPathExisting("/c/three"));
    EXPECT_FALSE(IsOutdated("/"));
    EXPECT_THAT(stage.log.Errors(), IsEmpty());
}

TEST_F(Synchronising, EachModeAsksInItsOwnWay)
{
    using Mode = FileSyncer::SyncMode;
    const std::pair<Mode, QStringList> cases[] = {
        {Mode::LegacyRecursive, {"getMetaData", "getMetaData deep", "getFile", "getFile"}},
        {Mode::SingleResponse, {"getMetaData deep", "getFile", "getFile"}},
        {Mode::SpeedOptimized, {"getMetaData deep", "getFileLinks", "GET", "GET"}},
    };
    for (const auto& [mode, methods] : cases) {
        // The mode's number is the content, so both files differ from the previous round and are
        // due again. Unchanged files would leave no download calls to compare.
        Publish({{"a/1", QByteArray::number(int(mode))}, {"a/2", QByteArray::number(int(mode))}});
        Sync("/", mode);
        EXPECT_EQ(Methods(), methods);
        EXPECT_EQ(Mirror(), Served());
    }

    // With a single file to fetch, the default mode asks by getFile and makes no getFileLinks
    // call.
    Publish({{"a/1", "the only change"}});
    Sync();
    EXPECT_THAT(Methods(), ElementsAre("getMetaData deep", "getFile"));
}

TEST_F(Synchronising, FoldersAboveThePathGetPlaceholdersOnly)
{
    Publish({{"a/b/wanted", "1"}, {"a/other", "2"}, {"x/single", "3"}, {"x/sibling", "4"}});

    EXPECT_THAT(Sync("/a//b/"), ElementsAre("/a/b/wanted"));
    EXPECT_THAT(Sync("/x/single"), ElementsAre("/x/single"));

    // A folder that is merely passed through gets a row without a hash and with -1 as its time. It
    // stays outdated, so the later sync of /a still finds /a/other.
    const auto placeholder = syncer->StorageDb().GetResourceByPath("/a").value();
    EXPECT_EQ(std::pair(placeholder.Hash, placeholder.LastModified), std::pair(std::optional<QString>(), qint64(-1)));
    EXPECT_TRUE(IsOutdated("/a"));
    EXPECT_FALSE(IsOutdated("/a/b"));
    EXPECT_THAT(Sync("/a"), ElementsAre("/a/other"));
}

TEST_F(Synchronising, ZipsAreExtractedAndTheirContentFollowsThem)
{
    Publish({{"a/media.ZIP", ZipOf({{"old.mp3", "1"}, {"sub/kept.mp3", "2"}})}, {"a/b.zip", ZipOf({{"b.txt", "b"}})}});
    Sync();
    // Once a zip is extracted, its place in the mirror holds the names of its entries, one per
    // line, and not the archive's bytes.
    EXPECT_EQ(Mirror(), (Tree{{"a/media.ZIP", "old.mp3\nsub/kept.mp3"}, {"a/b.zip", "b.txt"}}));

    Publish({{"a/media.ZIP", ZipOf({{"sub/kept.mp3", "22"}})}});
    Sync();
    // old.mp3 is not in the new archive and has to go, while b.txt, which another zip put into the
    // same folder, stays.
    EXPECT_EQ(Unzipped(), (Tree{{"a/sub/kept.mp3", "22"}, {"a/b.txt", "b"}}));

    Withdraw("a/media.ZIP");
    Sync();
    EXPECT_EQ(Unzipped(), (Tree{{"a/b.txt", "b"}}));

    Withdraw("a");
    Sync();
    EXPECT_FALSE(QDir(syncer->UnzippedRoot()).exists("a"));

    syncer->DecompressZipFilesAutomatically = false;
    Publish({{"packed.zip", ZipOf({{"x", "x"}})}});
    Sync();
    EXPECT_EQ(Mirror(), Served());
    EXPECT_THAT(Unzipped(), IsEmpty());
}

TEST_F(Synchronising, AZipThatBecomesAFolderAndNamesThatDifferInCaseOnly)
{
    Publish({{"a/p.zip", ZipOf({{"x", "x"}})}, {"a/Name", "upper"}});
    Sync();

    // The old zip must be cleared away before a folder can have its name, and Name, name and NAME
    // must be kept apart as three paths.
    Withdraw("a/p.zip");
    Withdraw("a/Name");
    Publish({{"a/p.zip/x", "a file in a folder named like the zip"}, {"a/name", "lower"}, {"a/NAME", "all"}});
    Sync();
    EXPECT_EQ(Mirror(), Served());
    EXPECT_THAT(Unzipped(), IsEmpty());

    Withdraw("a/p.zip");
    Publish({{"a/p.zip", ZipOf({{"y", "y"}})}});
    Sync();
    EXPECT_EQ(Mirror(), (Tree{{"a/p.zip", "y"}, {"a/name", "lower"}, {"a/NAME", "all"}}));
    EXPECT_EQ(Unzipped(), (Tree{{"a/y", "y"}}));
}

TEST_F(Synchronising, ReportsEachStepInOrder)
{
    // Zero bytes pad the archive to 2000, so that the stalled half is exactly 1000 bytes.
    const QByteArray zip = ZipOf({{"x", QByteArray(1000, 'x')}}).leftJustified(2000, '\0');
    Publish({{"a.txt", QByteArray(500, 'a')}, {"b.zip", zip}});
    QStringList events;
    const auto record = [&](const QString& event) {
        if (events.isEmpty() || events.last() != event)
            events.append(event);
    };
    // name is captured by value because the pairs are gone by the time the signals fire.
    for (const auto& [signal, name] :
         {std::pair(&FileSyncer::downloadFileStarted, "started"),
          std::pair(&FileSyncer::downloadFileCompleted, "completed"), std::pair(&FileSyncer::unzipFileStarted, "unzip"),
          std::pair(&FileSyncer::unzipFileCompleted, "unzipped")})
        QObject::connect(&*syncer, signal, [&, name] { record(name); });
    QObject::connect(&*syncer, &FileSyncer::unzipFileProgressChanged, [&] { record("unzipping"); });
    std::set<qint64> counts;
    QObject::connect(&*syncer, &FileSyncer::downloadedBytesChanged, [&](qint64 bytes) { counts.insert(bytes); });
    Meta::ProgressInfo progress;
    QObject::connect(&*syncer, &FileSyncer::currentFileProgressChanged, [&](auto info) { progress = info; });

    server.FailDownload("/b.zip", Fault::Stall());
    auto run = syncer->SynchronizeAsync();
    // a.txt counts in full with 500 and half of b.zip adds 1000, which makes 1500. The second half
    // later brings the total to 2500.
    ASSERT_TRUE(stage.StepUntil([&] { return progress.DownloadSize == 1000; }));
    EXPECT_EQ(progress.Progress, 0.5F);
    EXPECT_EQ(syncer->DownloadedBytes(), 1500);
    server.ClearFaults();
    stage.Await(std::move(run));

    EXPECT_THAT(events, ElementsAre("started", "completed", "started", "completed", "unzip", "unzipping", "unzipped"));
    EXPECT_THAT(counts, testing::IsSupersetOf({0, 500, 1500, 2500}));
    EXPECT_EQ(syncer->DownloadedBytes(), 2500);
}

TEST_F(Synchronising, FilesFetchedTogetherAreReportedOneAfterAnotherAndCountedOnce)
{
    Publish({{"a/1", "1"}, {"a/2", "22"}, {"a/3", QByteArray(5000, '3')}, {"a/4", "4444"}, {"a/5", "55555"}});
    QString events;
    qint64 highest = 0;
    QObject::connect(&*syncer, &FileSyncer::downloadFileStarted, [&] { events += '['; });
    QObject::connect(&*syncer, &FileSyncer::currentFileProgressChanged, [&] {
        if (!events.endsWith('~'))
            events += '~';
    });
    QObject::connect(&*syncer, &FileSyncer::downloadFileCompleted, [&] { events += ']'; });
    QObject::connect(&*syncer, &FileSyncer::downloadedBytesChanged, [&](qint64 bytes) {
        EXPECT_GE(bytes, highest);
        highest = bytes;
    });

    server.FailDownload("/a/3", Fault::Stall());
    auto run = syncer->SynchronizeAsync();
    // The first two files give 3 bytes and half of the third gives 2500. More is accepted because
    // /a/4 and /a/5 may have arrived already.
    ASSERT_TRUE(stage.StepUntil([&] { return syncer->DownloadedBytes() >= 3 + 2500; }));
    server.ClearFaults();
    stage.Await(std::move(run));

    // A file that started before the previous one completed would give two opening brackets in a
    // row and fail the match. 5012 is 1 + 2 + 5000 + 4 + 5.
    EXPECT_TRUE(QRegularExpression(R"(^(\[~?\]){5}$)").match(events).hasMatch()) << events.toStdString();
    EXPECT_EQ(syncer->DownloadedBytes(), 5012);
}

TEST_F(Synchronising, NeedsNoFrameToGetFromFileToFile)
{
    Publish({{"a", "1"}, {"b.zip", ZipOf({{"x", "x"}})}, {"c", "3"}});
    // waitFor runs a Qt event loop and does not step the stage, so a run that needed such a step
    // between two files would not finish here.
    QCoro::waitFor(syncer->SynchronizeAsync());
    EXPECT_EQ(Mirror().size(), 3);
}

TEST_F(Synchronising, StopsAtTheSeventhLevel)
{
    Publish({{"1/2/3/4/5/6", "the deepest"}});
    Sync();

    Publish({{"1/2/3/4/5/folder/7", "too deep"}});
    // The path now has seven segments, one more than the one accepted above. The update query
    // meets the same limit as the run.
    EXPECT_EQ(FailureOfSync(), "Recursion limit exceeded");
    EXPECT_EQ(FailureOf([&] { stage.Await(syncer->GetUpdateInfoAsync()); }), "Recursion limit exceeded");
    EXPECT_FALSE(IsOutdated("/1/2/3/4/5/6"));
}

using Queries = SyncFixture;

TEST_F(Queries, TellWhatARunWouldFetch)
{
    const auto infoOf = [&](const QString& path) { return stage.Await(syncer->GetUpdateInfoAsync(path)); };
    Publish({{"a/1", "123"}, {"a/b/2", "12345"}, {"a/b/empty", ""}});
    EXPECT_EQ(infoOf("/a"), (Meta::UpdateInfo{8, 3, true}));
    EXPECT_EQ(infoOf("/a/b/empty"), (Meta::UpdateInfo{0, 1, false}));

    Sync("/a");
    EXPECT_EQ(infoOf("/a"), Meta::UpdateInfo());

    Withdraw("a/b/empty");
    // A removal leaves nothing to download, yet the folder is reported with 1 and 1, which sets it
    // apart from the empty UpdateInfo above. The size query gives 0.
    EXPECT_EQ(infoOf("/a"), (Meta::UpdateInfo{1, 1, true}));
    EXPECT_EQ(stage.Await(syncer->GetUpdateSizeAsync("/a")), 0);

    Publish({{"a/b/2", "1234567"}});
    // 7 is the new length of a/b/2. The full size also counts the 3 bytes of a/1, which is already
    // up to date locally.
    EXPECT_EQ(stage.Await(syncer->GetUpdateSizeAsync("/a", {}, false)), 7);
    EXPECT_EQ(stage.Await(syncer->GetFullSizeAsync("/a")), 10);
}

TEST_F(Queries, GiveLinksThatLeadToTheFiles)
{
    Publish({{"a/1", "one"}, {"a/b/2", "two"}});
    QDir(served.path()).mkdir("empty");
    const auto contentOf = [&](const ResourceFileLink& link) { return stage.Await(Platform::Fetch({link.Link})).body; };

    const auto links = stage.Await(syncer->GetFileLinksAsync("/a")).value();
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(contentOf(links[0]) + contentOf(links[1]), "onetwo");
    EXPECT_EQ(stage.Await(syncer->GetFileLinkAsync("/a/1")), links[0]);
    // A folder has no link of its own, and a folder without files gives nullopt, not an empty
    // list.
    EXPECT_EQ(stage.Await(syncer->GetFileLinkAsync("/a")), std::nullopt);
    EXPECT_EQ(stage.Await(syncer->GetFileLinksAsync("/empty")), std::nullopt);
}

using Maintenance = SyncFixture;

TEST_F(Maintenance, WhatIsRemovedOrLostLocallyIsFetchedAgain)
{
    Publish({{"a/x.zip", ZipOf({{"x", "x"}})}, {"b/lost", "1"}, {"b/kept", "2"}});
    Sync();

    auto removal = syncer->RemoveLocal("/a");
    // Checked before the task is awaited, so the files must be gone as soon as the call returns.
    EXPECT_THAT(Unzipped(), IsEmpty());
    EXPECT_FALSE(syncer->IsLocalPathExisting("/a/x.zip"));
    stage.Await(std::move(removal));
    // The file is deleted without the synchroniser's knowledge. CheckIntegrity has to notice, so
    // that the next run fetches /b/lost but not /b/kept.
    QFile::remove(root + "/files/b/lost");
    stage.Await(syncer->CheckIntegrity());
    EXPECT_THAT(Sync(), ElementsAre("/a/x.zip", "/b/lost"));

    stage.Await(syncer->RemoveLocal());
    EXPECT_THAT(syncer->StorageDb().GetAllResources(), IsEmpty());
    EXPECT_EQ(Sync().size(), 3);
}

TEST_F(Maintenance, PurgeLeavesNothing)
{
    Publish({{"a", "1"}});
    Sync();

    stage.Await(syncer->Purge());

    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_THROW(syncer->GetDataVersion(), std::logic_error);

    // Puts back the bare root folder, without a database, before Reopen finds it and logs the
    // message.
    QDir().mkpath(root);
    Reopen();
    EXPECT_TRUE(stage.log.Contains("Directory already exists, but storage database doesn't."));
}

} // namespace
