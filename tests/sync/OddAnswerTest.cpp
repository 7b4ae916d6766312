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
    EXPECT_THAT(Sync(), ElementsAre("/a/changed", "/a/missing"));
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
