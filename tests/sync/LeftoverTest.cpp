#include "SyncFixture.h"

using namespace Testing;
using namespace VONK::FileSync;
using testing::IsEmpty;

namespace {

/// What a run leaves behind when it dies at some step, and what the next run makes of it once the server has changed.
class Leftovers : public SyncFixture {
protected:
    Leftovers()
    {
        Publish({{"a/kept", "1"}});
        Sync();
    }

    /// Ends the run as a kill would, at the first time the signal comes.
    template <typename Signal>
    void SyncUntil(Signal signal)
    {
        const auto handler = std::make_shared<CancellationHandler>();
        const QMetaObject::Connection stop = QObject::connect(&*syncer, signal, [handler] { handler->Cancel(); });
        EXPECT_THROW(stage.Await(syncer->SynchronizeAsync("/", handler)), OperationCanceledException);
        QObject::disconnect(stop);
        Reopen();
    }

    void ExpectTheServersTree()
    {
        Sync();
        Tree local = Mirror();
        std::erase_if(local, [](const auto& file) { return file.first.endsWith(".zip"); });
        local.merge(Unzipped());
        Tree served = Served();
        std::erase_if(served, [](const auto& file) { return file.first.endsWith(".zip"); });
        served.merge(extracted);
        EXPECT_EQ(local, served);
    }

    Tree extracted;
};

TEST_F(Leftovers, ANewFileInTheMirrorGoesWhenTheServerDropsIt)
{
    Publish({{"a/new", "2"}, {"b/new", "3"}});
    SyncUntil(&FileSyncer::downloadFileCompleted);
    ASSERT_EQ(Mirror().count("a/new"), 1);

    Withdraw("a/new");
    Withdraw("b");
    ExpectTheServersTree();
}

TEST_F(Leftovers, TheContentOfANewZipGoesWhenTheServerDropsIt)
{
    Publish({{"a/new.zip", ZipOf({{"x", "x"}, {"sub/y", "y"}})}});
    SyncUntil(&FileSyncer::unzipFileCompleted);
    ASSERT_EQ(Unzipped().size(), 2);

    Withdraw("a/new.zip");
    ExpectTheServersTree();
    EXPECT_FALSE(QFileInfo::exists(root + "/unzippedFiles/a/sub"));
}

// A run that dies while it extracts leaves the new zip in the mirror, still a zip, and some of its entries beside.
TEST_F(Leftovers, TheEntriesOfAnInterruptedExtractionGoWithTheirZip)
{
    const QByteArray first = ZipOf({{"old", "old"}});
    const QByteArray second = ZipOf({{"c", QByteArray(4000, 'c')}, {"d", "d"}});
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        Publish({{"a/p.zip", first}});
        Sync();
        Publish({{"a/p.zip", second}});
        const int id = syncer->StorageDb().GetResourceByPath("/a/p.zip")->Id;
        syncer->StorageDb().Store(syncer->StorageDb().GetResourceById(id)->AsChanged());
        WriteTree(root + "/files", {{"a/p.zip", second}});
        QFile::remove(root + "/unzippedFiles/a/old");
        WriteTree(root + "/unzippedFiles", {{"a/c", "cc"}});
        Reopen();

        if (replaced) {
            Publish({{"a/p.zip", ZipOf({{"e", "e"}})}});
            extracted = {{"a/e", "e"}};
        } else {
            Withdraw("a/p.zip");
            extracted = {};
        }
        ExpectTheServersTree();
    }
}

TEST_F(Leftovers, AFileThatTheServerHasKeptIsFetchedWhole)
{
    Publish({{"a/new", QByteArray(3000, 'n')}, {"a/p.zip", ZipOf({{"x", "x"}})}});
    SyncUntil(&FileSyncer::downloadFileStarted);
    SyncUntil(&FileSyncer::unzipFileStarted);

    extracted = {{"a/x", "x"}};
    ExpectTheServersTree();
    EXPECT_THAT(PartialFiles(), IsEmpty());
}

} // namespace
