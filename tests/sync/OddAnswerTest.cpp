#include "SyncFixture.h"
#include "TamperingClient.h"

#include "sync/store/SQLiteFileStorageDb.h"

using namespace Testing;
using namespace VONK::FileSync;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A server whose answers are unusual but allowed, or plainly wrong.
class OddAnswers : public SyncFixture {
protected:
    OddAnswers()
    {
        auto tampering = std::make_unique<TamperingClient>(server.Uri(), server.ApiKey());
        client = tampering.get();
        syncer.reset();
        syncer.emplace(root, FileSyncer::CreateDefaultDb(root), std::move(tampering));
    }

    TamperingClient* client = nullptr;
};

TEST_F(OddAnswers, AnEmptyHashIsAHashAndAMissingOneIsAChange)
{
    Publish({{"a/empty", "1"}, {"a/missing", "2"}, {"a/changed", "3"}});
    client->alter = [](ResourceMetaData& node) {
        if (node.Name == "empty")
            node.Hash = "";
        else if (node.Name == "missing")
            node.Hash.reset();
    };
    EXPECT_EQ(Sync().size(), 3);

    Publish({{"a/changed", "33"}});
    EXPECT_THAT(Sync(), testing::UnorderedElementsAre("/a/changed", "/a/missing"));
    EXPECT_EQ(Mirror(), Served());
}

TEST_F(OddAnswers, ADescriptionOfAnotherPathFailsTheRun)
{
    Publish({{"meta/a", "1"}});
    client->alter = [](ResourceMetaData& node) { node.Path.replace("/meta", "/Meta"); };

    EXPECT_EQ(FailureOfSync("/meta"), "Asked for /meta, the server describes /Meta");
    EXPECT_EQ(FailureOf([&] { stage.Await(syncer->IsUpdateAvailableAsync("/meta/")); }),
              "Asked for /meta, the server describes /Meta");
    EXPECT_THAT(Mirror(), IsEmpty());
}

// A server whose ids name a node for its life: it keeps its id when it turns from a file into a folder and back, and
// when it is renamed with all its content.
TEST_F(OddAnswers, ANodeThatKeepsItsIdThroughAChangeOfKindOrName)
{
    client->alter = [](ResourceMetaData& node) {
        static const QHash<QString, int> ids{
            {"/a/x", 4001}, {"/a/old", 4002}, {"/a/new", 4002}, {"/a/old/f", 4003}, {"/a/new/f", 4003}};
        node.Id = ids.value(node.Path, node.Id);
        node.ParentId = ids.value(node.Path.section('/', 0, -2), node.ParentId);
        if (node.Id == 4002)
            node.Hash = "the same content";
    };
    Publish({{"a/x", "file"}, {"a/old/f", "f"}, {"a/k", "k"}});
    Sync();

    Withdraw("a/x");
    Publish({{"a/x/y", "inside"}});
    EXPECT_EQ(FailureOfSync(), "no failure");
    EXPECT_EQ(Mirror(), Served());

    Withdraw("a/x");
    Withdraw("a/old");
    Publish({{"a/x", "a file again"}, {"a/new/f", "f"}});
    EXPECT_EQ(FailureOfSync(), "no failure");
    EXPECT_EQ(Mirror(), Served());
    EXPECT_FALSE(QFileInfo::exists(root + "/files/a/old"));
}

// The store knows a node by its id alone: two nodes under one id would take each other's place on every run.
TEST_F(OddAnswers, TwoNodesUnderOneIdFailTheRun)
{
    Publish({{"a/same", "a"}, {"b/same", "b"}, {"c", "c"}});
    Sync("/c");
    client->alter = [](ResourceMetaData& node) {
        if (node.Name == "same")
            node.Id = 4100;
    };

    EXPECT_EQ(FailureOfSync(), "The server names /b/same and /a/same with one id, 4100");
    EXPECT_EQ(Mirror(), (Tree{{"a/same", "a"}, {"c", "c"}}));

    client->alter = {};
    Sync();
    EXPECT_EQ(Mirror(), Served());
}

// A listing may name one file twice; both entries are the same file, fetched into the same place.
TEST_F(OddAnswers, AFileListedTwiceInItsFolderIsMirroredOnce)
{
    Publish({{"a/1", QByteArray(300000, '1')}, {"a/2", "2"}});
    client->alter = [](ResourceMetaData& node) {
        if (node.Path == "/a" && node.Children && node.Children->size() == 2)
            node.Children->push_back(node.Children->front());
    };

    for (const auto mode : {FileSyncer::SyncMode::SpeedOptimized, FileSyncer::SyncMode::LegacyRecursive}) {
        Publish({{"a/1", QByteArray(300000, mode == FileSyncer::SyncMode::LegacyRecursive ? 'L' : 'S')}});
        Sync("/", mode);
        EXPECT_EQ(Mirror(), Served());
        EXPECT_THAT(PartialFiles(), IsEmpty());
        EXPECT_FALSE(IsOutdated("/"));
    }
}

// The total of downloaded bytes is what the app shows against the sum of the listed sizes.
TEST_F(OddAnswers, FilesLongerThanListedNeitherTakeTheTotalBackNorBeyondTheSum)
{
    Publish({{"a/1", QByteArray(5000, '1')}, {"a/2", QByteArray(5000, '2')}, {"a/3", "3"}});
    client->alter = [](ResourceMetaData& node) {
        if (!node.IsDirectory && node.Size > 1)
            node.Size = 10;
    };
    qint64 highest = 0;
    QObject::connect(&*syncer, &FileSyncer::downloadedBytesChanged, [&](qint64 bytes) {
        EXPECT_GE(bytes, highest);
        EXPECT_LE(bytes, 10 + 10 + 1);
        highest = bytes;
    });

    // Half of each body arrives, and is seen, before the rest.
    server.SetFaults([](const Sample::Call& call) {
        const bool isDownload = call.method == "getFile" || call.method == "GET";
        return isDownload && call.path != "/a/3" ? std::optional(Fault::Stall()) : std::nullopt;
    });
    auto run = syncer->SynchronizeAsync();
    ASSERT_TRUE(stage.StepUntil([&] { return server.IsStalling() && highest > 0; }));
    stage.Step(5);
    server.ClearFaults();
    stage.Await(std::move(run));
    EXPECT_EQ(Mirror(), Served());
    EXPECT_EQ(syncer->DownloadedBytes(), 21);
}

// Cancelled while an answer comes in, a query or a run goes no further than its next step.
TEST_F(OddAnswers, CancelledWhileAnAnswerComesInNothingFollows)
{
    Publish({{"a/1", "1"}, {"a/2", "2"}});
    CancellationHandlerPtr handler;
    client->afterMetaData = [&] { handler->Cancel(); };
    const std::function<void()> calls[] = {
        [&] { stage.Await(syncer->GetUpdateSizeAsync("/a", handler, false)); },
        [&] { stage.Await(syncer->SynchronizeAsync("/a", handler)); },
    };
    for (const auto& call : calls) {
        handler = std::make_shared<CancellationHandler>();
        EXPECT_THROW(call(), OperationCanceledException);
    }
    EXPECT_FALSE(QFileInfo::exists(root + "/files/a"));
    EXPECT_FALSE(syncer->IsLocalPathExisting("/a"));
}

} // namespace
