/*
 * Tests the JSON tracker, a host controller with a plug-in that posts events to a local server.
 * Tracked payloads go to a queue, which leaves in batches at intervals and is kept in the
 * preferences between runs, while immediate ones get a request of their own. Start begins a new
 * run on the stored state, and NextBatch shows which events the next batch carries. Most of the
 * tests are about what remains queued when a send fails, is interrupted or meets a pause.
 */
#include "support/HttpServer.h"
#include "support/Stage.h"
#include "tracking/TrackerController.h"
#include "tracking/TrackerHelpers.h"
#include "tracking/brisko/BriskoJsonTracker.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using namespace VONK::Tracking;
using namespace VONK::Tracking::Brisko;

namespace {

struct JsonTracking : testing::Test {
    JsonTracking()
    {
        // The address ends in slashes, yet the tests expect targets such as /events, so joining it
        // with the endpoint must not double them.
        stage.options.settings["jsonTracker"] = {
            {"url", server.Url("//").toString().toStdString()}, {"endpoint", "events"}, {"apiKey", "secret"}};
        Start();
    }

    // The host values are pasted into the controller's QML. Host and plugIn are fetched again
    // after each load, since the objects of the earlier scene are gone.
    void Start(const QByteArray& hostValues = {})
    {
        stage.Restart();
        stage.Load(R"(import Ozel.Tracking; SceneObject {
            BriskoJsonTracker { id: plugIn; forceNewSessionOnPause: true }
            TrackerController { linkedTracker: plugIn; settingsSection: "jsonTracker"; initializeOnCreate: true
                                queueMaxSize: 2; verbose: true; )"
                   + hostValues + "} }");
        host = stage.Get<TrackerController>();
        plugIn = stage.Get<BriskoJsonTracker>();
    }

    static std::shared_ptr<BriskoTrackerPayload> Payload(const QString& id)
    {
        auto payload = std::make_shared<BriskoTrackerPayload>();
        payload->event.eventId = id;
        return payload;
    }

    static QString Decoded(const Json& record)
    {
        return TrackerHelpers::Base64Decode(QString::fromStdString(record["Data"]));
    }

    /// Steps a second at a time, for at most a hundred, until a batch is on its way.
    void StepUntilABatchIsSent()
    {
        for (const double until = Time::Unscaled() + 100; !plugIn->QueueIsProcessing() && Time::Unscaled() < until;)
            stage.Step(1, 1);
    }

    /// Waits for the next batch to be answered, and gives its events' ids.
    QString NextBatch()
    {
        // Counted before stepping, so that it is the index of the request about to come. This
        // holds as long as the caller leaves no other request under way.
        const std::size_t index = server.Requests().size();
        StepUntilABatchIsSent();
        EXPECT_TRUE(stage.StepUntil([&] { return !plugIn->QueueIsProcessing(); }));

        QString ids;
        const Json batch = ParseJson(server.Requests().at(index).body);
        // Each record carries its event as JSON in Base64. It is parsed as it stands, while the
        // text of a single request starts with Data: before the JSON.
        for (const Json& record : batch["Records"])
            ids += QString::fromStdString(ParseJson(Decoded(record).toUtf8())["event"]["eventId"]);
        return ids;
    }

    // Declared before the stage and so destroyed after it, which means that the tracker can still
    // reach the server while the stage shuts down.
    HttpServer server;
    Stage stage;
    TrackerController* host = nullptr;
    BriskoJsonTracker* plugIn = nullptr;
};

} // namespace

TEST_F(JsonTracking, IsOffUntilSwitchedOnAndThenPostsTheNewestPayloadsTenSecondsAfterAStart)
{
    // Tracking is off at first: this payload is dropped and must not turn up in the batch below,
    // and the immediate call reports false.
    host->Track(Payload("x"));
    EXPECT_FALSE(stage.Await(host->TrackImmediately(Payload("x"), true, 0)));
    host->SetTrackingEnabled(true);
    for (const char* id : {"a", "b", "c"})
        host->Track(Payload(id));

    Start();
    // The queue holds two, so a made way for c. That anything is sent shows that both the queue
    // and the switch outlived the restart.
    EXPECT_EQ(NextBatch(), "bc");
    EXPECT_THAT(Time::Unscaled(), testing::AllOf(testing::Ge(10), testing::Lt(45)));
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.target + ' ' + request.Header("x-api-key"), "/batch/events secret");
    EXPECT_EQ(Preferences::Current().GetString("BriskoJsonTracker_StoredQueue"), "");
    // The host is set to verbose, and even so the key must not reach the log.
    EXPECT_FALSE(stage.log.Contains("secret"));
}

TEST_F(JsonTracking, ASingleRequestIsStampedRetriedAndThenQueued)
{
    host->SetTrackingEnabled(true);
    server.Answer({.status = 404});
    const auto payload = Payload("a");
    EXPECT_FALSE(stage.Await(host->TrackImmediately(payload, true, 2)));
    // One attempt and two retries.
    ASSERT_EQ(server.Requests().size(), 3u);

    // The tracker stamps the caller's own payload, so the values sent can be read back from it and
    // filled into the text expected below.
    const Head& head = payload->head;
    EXPECT_TRUE(head.created.contains(QRegularExpression(R"(^\d{4}-\d\d-\d\dT12:00:\d\d [+-]\d{4}$)")));
    EXPECT_EQ(head.userId.size(), 44);
    EXPECT_EQ(server.Requests()[0].target, "/events");
    EXPECT_EQ(
        Decoded(ParseJson(server.Requests()[0].body)["Record"]),
        QString(
            R"(Data:{"head":{"created":"%1","appId":"","appVersion":"1.0.0","appStage":"","usageProductId":"",)"
            R"("salesProductId":"","userId":"%2","location":"","requestId":"%3","userAgent":"%4"},)"
            R"("user":{"userRole":"unknown","userSessionId":"%5","userCohortId":"","userClient":"","userCountry":""},)"
            R"("group":{"groupId":"","groupTitle":""},)"
            R"("event":{"eventId":"a","eventSubject":"","eventVerb":"","eventObject":"","eventPayload":{}}})")
            .arg(head.created, head.userId, head.requestId, head.userAgent, plugIn->UserSessionId()));

    // After its retries the payload was queued. This batch meets the 404 as well and keeps it, so
    // it comes once more, and 204 then counts as success.
    EXPECT_EQ(NextBatch(), "a");
    server.Answer({.status = 204});
    EXPECT_EQ(NextBatch(), "a");
}

TEST_F(JsonTracking, WhatIsQueuedDuringASendStaysButACutOffSendIsDropped)
{
    host->SetTrackingEnabled(true);
    host->Track(Payload("a"));
    StepUntilABatchIsSent();
    // Queued while a is on its way. The answer must remove what was sent and not the whole queue.
    host->Track(Payload("b"));
    ASSERT_TRUE(stage.StepUntil([&] { return !plugIn->QueueIsProcessing(); }));
    EXPECT_EQ(NextBatch(), "b");

    host->Track(Payload("cut off"));
    stage.Restart();
    // Set between two runs, the flag makes the next start take the stored queue for a batch that
    // was cut off in sending. Such a batch is dropped, since the server may already have it.
    Preferences::Current().SetInt("BriskoJsonTracker_Queue_Is_Processing", 1);
    Start();
    host->Track(Payload("c"));
    EXPECT_EQ(NextBatch(), "c");
}

TEST_F(JsonTracking, APauseDuringABatchKeepsTheQueueAndASilentEndpointGivesUpAfterAnInterval)
{
    // Nothing of the body is sent until Release, so the batch stays on its way.
    server.Answer({.body = "late", .holdAfter = 0});
    Start("communicationInterval: 2");
    host->SetTrackingEnabled(true);
    host->Track(Payload("a"));
    StepUntilABatchIsSent();
    host->Track(Payload("b"));
    stage.device.SetPaused(true);
    stage.device.SetPaused(false);
    // The short pause neither ends the batch nor starts another.
    EXPECT_TRUE(plugIn->QueueIsProcessing());

    ASSERT_TRUE(stage.StepUntil([&] { return !plugIn->QueueIsProcessing(); }, 10));
    // Both a and b are counted, as b joined the queue while a was waiting.
    EXPECT_TRUE(stage.log.Contains("Failed to send 2 requests stored in queue."));
    // New requests are answered at once from here on, and the held one is let go. Its late answer
    // must not clear the queue, so a is sent again with b.
    server.Answer({});
    server.Release();
    EXPECT_EQ(NextBatch(), "ab");
    host->Track(Payload("c"));
    EXPECT_EQ(NextBatch(), "c");

    // A quit gives up the batch on its way, which the server may have, and keeps what came after it.
    server.Answer({.body = "late", .holdAfter = 0});
    host->Track(Payload("d"));
    StepUntilABatchIsSent();
    host->Track(Payload("e"));
    server.Answer({});
    Start("communicationInterval: 2");
    host->SetTrackingEnabled(true);
    EXPECT_EQ(NextBatch(), "e");
}

TEST_F(JsonTracking, AnAppEndedWhilePausedDuringABatchDropsOnlyThatBatchAtTheNextStart)
{
    server.Answer({.body = "late", .holdAfter = 0});
    host->SetTrackingEnabled(true);
    host->Track(Payload("a"));
    StepUntilABatchIsSent();
    host->Track(Payload("b"));

    // A phone ends a paused app without a word, so the next start finds what the pause stored.
    stage.device.SetPaused(true);
    QFile preferences(stage.DataDir() + "/preferences.json");
    ASSERT_TRUE(preferences.open(QIODevice::ReadOnly));
    // Read while the app is paused, so it holds what a start after a sudden end would find. The
    // restart below is an orderly end, which may store something else, so these bytes are put back
    // after it.
    const QByteArray stored = preferences.readAll();
    preferences.close();
    stage.Restart();
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly | QIODevice::Truncate) && preferences.write(stored) > 0);
    preferences.close();
    server.Answer({});
    server.Release();
    Start();

    host->Track(Payload("c"));
    // The batch with a was on its way and is given up, while b was stored apart from it. Tracking
    // is still on from the stored switch.
    EXPECT_EQ(NextBatch(), "bc");
}

TEST_F(JsonTracking, ALongPauseRenewsTheSession)
{
    // The limit itself still belongs to the old session: 1800 seconds keep it, and 1801 begin a
    // new one.
    for (const int seconds : {1800, 1801}) {
        const QString session = plugIn->UserSessionId();
        stage.device.SetPaused(true);
        stage.clock.Advance(seconds);
        stage.device.SetPaused(false);
        EXPECT_EQ(plugIn->UserSessionId() == session, seconds == 1800);
    }
}

TEST_F(JsonTracking, WithoutAPlugInTheHostSwitchesTheOldOneOffAndDropsEverything)
{
    host->SetTrackingEnabled(true);
    host->SetLinkedTracker(nullptr);
    // Without a plug-in the call reports success although nothing is sent, so callers need not
    // treat this case as a failure.
    EXPECT_TRUE(stage.Await(host->TrackImmediately(Payload("a"), true, 0)));
    EXPECT_FALSE(plugIn->TrackingEnabled());
    EXPECT_TRUE(stage.log.Contains("Dummy tracker initialized.") && server.Requests().empty());
}
