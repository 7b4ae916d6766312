/*
 * Drives the streaming loader against a local HTTP server and checks the order of its queue, its
 * pool in memory and its cache folder. As the default body is the requested path, a result shows
 * which address it came from, and the server's list of requests shows what was really fetched and
 * what came from a cache. A stalled download keeps the queue waiting where a test needs to look at
 * it or end it halfway.
 */
#include "Folders.h"

#include "platform/scene/Tasks.h"
#include "support/HttpServer.h"
#include "support/Stage.h"
#include "sync/streaming/SmartStreamingService.h"

#include <QBuffer>

using namespace Testing;
using namespace VONK::Library::SmartStreamingLoader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Unless a test says otherwise, the body behind an address is its path.
class Streaming : public testing::Test {
protected:
    Streaming()
    {
        // The tests read the loader's decisions, such as cache hits and raised priorities, from
        // the log.
        loader.logActivity = true;
        server.AnswerWith([](const HttpServer::Request& request) {
            const bool isSlow = request.target == "/slow!";
            // The slow body stops after 3 of its 6 bytes, which is the progress of 0.5 that a test
            // waits for.
            return HttpServer::Reply{.body = request.target, .holdAfter = isSlow ? std::optional(3) : std::nullopt};
        });
    }

    QString Uri(const QString& name) const { return server.Url('/' + name).toString(); }
    Tree CacheFiles() const { return ReadTree(stage.DataDir() + "/smartStreamingCache"); }

    QByteArrayList Requested() const
    {
        QByteArrayList targets;
        for (const auto& request : server.Requests())
            targets.append(request.target);
        return targets;
    }

    Stage stage;
    HttpServer server;
    SmartStreamingLoader loader;
};

TEST_F(Streaming, TheAddressAskedForLastComesNextAndEachIsFetchedOnce)
{
    auto first = loader.LoadText(Uri("slow!"));
    auto second = loader.LoadText(Uri("slow!"));
    // While the slow download blocks the queue, the latest request for an address decides its
    // place: a is asked for again below, b was last in the list and A before it, so they follow as
    // a, b, A. The second b adds no download, and A is another address than a.
    auto list = loader.LoadManyTexts({Uri("a"), Uri("b"), Uri("A"), Uri("b")});
    loader.LoadText(Uri("a"));
    ASSERT_TRUE(stage.StepUntil([&] { return loader.GetProgressOf(Uri("slow!")) == 0.5F; }));
    EXPECT_EQ(loader.GetProgressOf(Uri("a")), 0);

    // Everything above waits behind the stalled body, so awaiting any of it before this would not
    // end.
    server.Release();

    EXPECT_THAT(stage.Await(std::move(list)), ElementsAre("/a", "/b", "/A", "/b"));
    EXPECT_EQ(stage.Await(std::move(first)), "/slow!");
    EXPECT_EQ(stage.Await(std::move(second)), "/slow!");
    EXPECT_EQ(stage.Await(loader.LoadText(Uri("a"))), "/a");
    EXPECT_THAT(Requested(), ElementsAre("/slow!", "/a", "/b", "/A"));
    EXPECT_EQ(loader.GetProgressOf(Uri("a")), 1);
    EXPECT_TRUE(stage.log.Contains("Raise priority in queue: " + Uri("a")));
    EXPECT_TRUE(stage.log.Contains("Found in cache: " + Uri("a")));
    EXPECT_THAT(CacheFiles(), IsEmpty());
}

TEST_F(Streaming, AnAddressCachedAsAnotherTypeFailsASingleLoadOnly)
{
    stage.Await(loader.LoadText(Uri("a")));

    EXPECT_THROW(stage.Await(loader.LoadTexture(Uri("a"))), MediaTypeMismatch);
    // In a list the mismatch costs only its own place, which becomes null, and the rest of the
    // call goes on.
    EXPECT_THAT(stage.Await(loader.LoadManyTextures({Uri("a")})), ElementsAre(nullptr));
}

TEST_F(Streaming, AFailedDownloadLeavesNothingAndCanBeRetriedAtOnce)
{
    // The second load starts as soon as the first has failed, with no step of the stage between
    // them. Loader and address are parameters because a coroutine keeps those in its own frame.
    const auto loadTwice = [](SmartStreamingLoader* loader, QString uri) -> QCoro::Task<bool> {
        const auto first = co_await loader->LoadRawBytesOfFile(uri);
        const auto second = co_await loader->LoadRawBytesOfFile(uri);
        co_return first || second;
    };
    for (const CacheMode mode : {CacheMode::RamPool, CacheMode::Persistent}) {
        loader.SetCacheMode(mode);
        // The second reply announces 8 bytes and delivers 4, so a body cut short must count as a
        // failure too.
        for (const auto& reply : {HttpServer::Reply{.status = 404}, {.body = "half", .announcedLength = 8}}) {
            server.Answer(reply);
            EXPECT_FALSE(stage.Await(loadTwice(&loader, Uri("a"))));
        }
    }
    // Two loads of the 404 reply in each of two cache modes make four.
    EXPECT_EQ(stage.log.Count("404 not found"), 4);
    EXPECT_THAT(CacheFiles(), IsEmpty());
}

TEST_F(Streaming, AnUnwritableCacheDoesNotStopTheQueue)
{
    loader.SetCacheMode(CacheMode::Persistent);
    WriteTree(stage.DataDir(), {{"smartStreamingCache", "a file in the folder's place"}});

    EXPECT_EQ(stage.Await(loader.LoadText(Uri("a"))), std::nullopt);
    // The second argument keeps this load out of the cache folder, so it succeeds where the one
    // before could not. It also shows that the queue went on after the failure.
    EXPECT_EQ(stage.Await(loader.LoadText(Uri("a"), true)), "/a");
    EXPECT_TRUE(stage.log.Contains("Cannot create a folder"));
}

TEST_F(Streaming, PersistentFilesOutliveThePoolAndAreDecodedOnce)
{
    loader.SetCacheMode(CacheMode::Persistent);
    const QByteArray package = ZipOf({{"asset", "content"}});
    server.Answer({.body = package});
    const auto unloaded = stage.Await(loader.LoadAssetBundle(Uri("p")));
    // From here the server no longer offers the package, so a later bundle with the right content
    // can only come from the file.
    server.Answer({.body = "ID3 and music"});
    EXPECT_EQ(stage.Await(loader.LoadAudioClip(Uri("ram"), true))->mpeg, "ID3 and music");
    EXPECT_EQ(CacheFiles(), (Tree{{DownloadElement::GenerateFileName(Uri("p")), package}}));
    // The name is the MD5 of the address in upper-case hex. Files already cached are found by it,
    // so another scheme would miss them.
    EXPECT_EQ(DownloadElement::GenerateFileName("a"), "0CC175B9C0F1B6A831C399E269772661");

    loader.CleanUp(true);
    EXPECT_FALSE(unloaded->IsLoaded());
    stage.log.Clear();
    // Both loads are requested before either is awaited; they must share one decoding and yield
    // the same bundle.
    auto first = loader.LoadAssetBundle(Uri("p"));
    auto second = loader.LoadAssetBundle(Uri("p"));

    const auto bundle = stage.Await(std::move(first));
    EXPECT_EQ(stage.Await(std::move(second)), bundle);
    EXPECT_EQ(bundle->LoadAsset("asset"), "content");
    EXPECT_EQ(stage.log.Count("Load from file: "), 1);
    EXPECT_THAT(Requested(), ElementsAre("/p", "/ram"));
}

// The loader hands out the pooled texture itself, so emptying it through the pointer empties the
// pool's copy. The next load must notice that and make a second request.
TEST_F(Streaming, AnEmptiedTextureIsFetchedAgain)
{
    QBuffer png;
    QImage(3, 2, QImage::Format_RGB32).save(&png, "png");
    server.Answer({.body = png.data()});

    *stage.Await(loader.LoadTexture(Uri("a"))) = QImage();

    EXPECT_EQ(stage.Await(loader.LoadTexture(Uri("a")))->size(), QSize(3, 2));
    EXPECT_EQ(Requested().size(), 2);
}

TEST_F(Streaming, AServiceCleansUpAndEndsItsLoadsWhenItIsDestroyed)
{
    stage.Load(R"(import Ozel.Sync
        SceneObject { SmartStreamingService { cacheMode: SmartStreaming.Persistent; cleanUpWhenDestroyed: true } })");
    auto* service = stage.Get<SmartStreamingService>();
    EXPECT_EQ(stage.Await(service->LoadText(Uri("a"))), "/a");
    EXPECT_EQ(CacheFiles().size(), 1);
    // The server holds this body back, so the load is certain to be under way when the service
    // goes.
    auto unfinished = service->LoadText(Uri("slow!"));

    service->Destroy();

    EXPECT_THROW(stage.Await(std::move(unfinished)), Platform::OwnerGone);
    EXPECT_THAT(CacheFiles(), IsEmpty());
}

} // namespace
