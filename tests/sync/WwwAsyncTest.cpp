/*
 * Tests the web requests against a local server whose answers can be held back partway through the
 * body. The stage supplies the clock, so timeouts are reached by advancing it instead of waiting,
 * and progress keeps the latest report for the tests to wait on.
 */
#include "Folders.h"

#include "support/HttpServer.h"
#include "support/Stage.h"
#include "sync/requests/WwwAsync.h"
#include "sync/requests/WwwAsyncException.h"
#include "sync/zip/AssetBundle.h"

#include <QBuffer>

using namespace Testing;
using namespace VONK::AsyncWww;

namespace {

class Www : public testing::Test {
protected:
    Www()
    {
        QObject::connect(&www, &WwwAsync::progressChanged, [this](const ProgressInfo& info) { progress = info; });
    }

    Stage stage;
    HttpServer server;
    WwwAsync www;
    ProgressInfo progress;
    const QString path = stage.DataDir() + "/file";
};

TEST_F(Www, DecodesTextsPicturesAndPackages)
{
    server.Answer({.body = "Größe"});
    EXPECT_EQ(stage.Await(www.GetStringAsync({server.Url()})), "Größe");
    // A text is no zip, and the answer to that is null, not an exception.
    EXPECT_EQ(stage.Await(www.GetAssetBundleAsync({server.Url()})), nullptr);

    QBuffer png;
    QImage(3, 2, QImage::Format_RGB32).save(&png, "png");
    server.Answer({.body = png.data()});
    EXPECT_EQ(stage.Await(www.GetTextureAsync({server.Url()})).size(), QSize(3, 2));

    server.Answer({.body = ZipOf({{"asset", "content"}})});
    EXPECT_EQ(stage.Await(www.GetAssetBundleAsync({server.Url()}))->LoadAsset("asset"), "content");
}

TEST_F(Www, EveryReceivedByteRestartsTheIdleTime)
{
    // No usable length is announced, so the share stays at 0 although the received bytes are
    // counted. The server stops after two of the four bytes, which leaves the request idle.
    server.Answer({.body = "1234", .announcedLength = -1, .holdAfter = 2});
    auto request = www.GetBytesAsync({.uri = server.Url(), .timeOutTime = 100});
    for (int frame = 0; frame < 300; ++frame) { // 90 s in which the network does not get its turn
        stage.clock.Advance(0.3);
        Platform::FrameLoop::Current().Step();
    }
    ASSERT_TRUE(stage.StepUntil([&] { return progress.downloadedBytes == 2; }, 9));
    EXPECT_EQ(progress.progress, 0);

    // Counted from the start, the 90 s above and these 99 would be far past the limit of 100. The
    // request is still open because the two bytes restarted the count, and two seconds more make
    // 101.
    stage.Advance(99);
    EXPECT_FALSE(request.isReady());
    stage.Advance(2);
    ASSERT_TRUE(request.isReady());
    EXPECT_EQ(FailureOf([&] { stage.Await(std::move(request)); }), "Timeout");
}

TEST_F(Www, AFailureLeavesNoFile)
{
    server.Answer({.status = 404, .body = "an error page"});
    try {
        stage.Await(www.DownloadBytesToPath({server.Url()}, path));
        ADD_FAILURE();
    } catch (const WwwAsyncException& error) {
        EXPECT_EQ(error.ErrorCode(), 404);
    }
    EXPECT_FALSE(QFile::exists(path));

    // Giving headers at all, even an empty set, is an error of the caller here and ends in a
    // logic_error, not in a WwwAsyncException.
    const WwwRequest getWithHeaders{.uri = server.Url(), .headers = Platform::HttpHeaders()};
    EXPECT_THROW(stage.Await(www.DownloadBytesToPath(getWithHeaders, path)), std::logic_error);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Www, CancellingIsNoSuccessEvenIfTheRestArrivesButSparesAFinishedFile)
{
    auto handler = std::make_shared<CancellationHandler>();
    server.Answer({.body = "1234", .holdAfter = 2});
    auto download = www.DownloadBytesToPath({.uri = server.Url(), .cancellationHandler = handler}, path);
    // Two of four bytes make 0.5, so the cancellation falls in the middle of the body.
    ASSERT_TRUE(stage.StepUntil([&] { return progress.progress == 0.5F; }));

    handler->Cancel();
    server.Release();
    // Qt's events run here until the task ends, which lets the released rest of the body come in
    // after the cancellation. The outcome must be the cancellation all the same.
    while (!download.isReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_THROW(stage.Await(std::move(download)), OperationCanceledException);

    handler = std::make_shared<CancellationHandler>();
    server.Answer({.body = "1234"});
    stage.Await(www.DownloadBytesToPath({.uri = server.Url(), .cancellationHandler = handler}, path, 3));
    // The handler is still the one of the finished download, and cancelling it now must not delete
    // the file.
    handler->Cancel();
    EXPECT_EQ(ReadTree(stage.DataDir())["file"], "1234");
}

} // namespace
