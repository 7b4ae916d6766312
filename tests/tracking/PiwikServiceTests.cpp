/*
 * Tests the Piwik service, which collects events in a queue in the preferences and posts them
 * together, or sends a ping when there are none. Each test starts a scene with its own settings,
 * tracks events, moves the clock and compares what is still queued with what the server received.
 * Received writes a request as its event names with a star where a new visit opens, so *a b is one
 * post that opens a visit. An event leaves the queue once it is delivered, and may therefore
 * arrive twice.
 */
#include "support/HttpServer.h"
#include "support/Stage.h"
#include "tracking/piwik/Tracker.h"

#include <QUrlQuery>

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using namespace VONK::Tracking;
using namespace VONK::Tracking::Piwik;
using testing::ElementsAre;

namespace {

// The request arrives, but nothing of the body comes back until Release, so the sender is left
// waiting.
const HttpServer::Reply SILENCE{.body = "late", .holdAfter = 0};

struct PiwikQueue : testing::Test {
    // No scene is loaded here, as the tests differ in the values they start with and some change
    // the settings first.
    PiwikQueue() { stage.options.settings["piwik"] = {{"url", server.Url().toString().toStdString()}, {"siteId", 3}}; }

    void Start(const QByteArray& values = {})
    {
        stage.Restart();
        stage.Load(R"(import Ozel.Tracking; SceneObject { SceneObject {
            Tracker { trackerService: service; persistKey: "Switch" }
            SceneObject { active: false; PiwikTrackerService { id: service; settingsSection: "piwik"; )"
                   + values + "} } } }");
        service = stage.Get<PiwikTrackerService>();
        // The service sits in an inactive object and is switched on once the whole scene is loaded
        // and the pointer is taken.
        service->Object()->SetActive(true);
    }

    static void Track(const QString& name, bool neverKill = false)
    {
        Tracker::TrackEvent("c", "a", name, 0, neverKill);
    }

    // Reads the preferences and not the service, so it shows what would outlive the run. The name
    // is the third argument, as in c, a, name, 0.
    static QString Queued()
    {
        QStringList names;
        for (const auto& request : ParseTrackerRequests(Preferences::Current().GetString("TrackerRequests")))
            names << request->args.value(2);
        return names.join(' ');
    }

    /// For each request its events' names, with a star for a new visit.
    QStringList Received() const
    {
        const auto describe = [](const QString& address) {
            const QUrlQuery query{QUrl(address)};
            return QString(query.hasQueryItem("new_visit") ? "*" : "")
                   + (query.hasQueryItem("e_n") ? query.queryItemValue("e_n") : "ping");
        };
        QStringList received;
        for (const auto& request : server.Requests()) {
            QStringList events;
            const bool bulk = request.Header("Content-Type") == "application/json";
            // A posted body lacks the question mark that makes it readable as a query, so it is
            // put in front. A GET has it in its target.
            const QByteArray single = request.method == "POST" ? '?' + request.body : request.target;
            // A bulk post lists an address for each event. The single one is wrapped as a JSON
            // string, which the loop visits once.
            for (const Json& address : bulk ? ParseJson(request.body)["requests"] : Json(single.data()))
                events << describe(QString::fromStdString(address));
            received << events.join(' ');
        }
        return received;
    }

    void AwaitRequests(std::size_t count)
    {
        ASSERT_TRUE(stage.StepUntil([&] { return server.Requests().size() >= count; }));
    }
    void SendAPing()
    {
        const std::size_t count = server.Requests().size();
        service->SendPing();
        AwaitRequests(count + 1);
        // The request having arrived does not mean that its answer was handled, so the stage steps
        // on before the caller goes further.
        stage.Step(3);
    }
    void AwaitQueue(const QString& names)
    {
        ASSERT_TRUE(stage.StepUntil([&] { return Queued() == names; }));
    }

    HttpServer server;
    Stage stage;
    PiwikTrackerService* service = nullptr;
};

} // namespace

TEST_F(PiwikQueue, GoesOutAsOnePostAfterAMinuteAndAnEmptyOnePings)
{
    Start();
    Track("a");
    Track("b");
    EXPECT_TRUE(
        Preferences::Current()
            .GetString("TrackerRequests")
            .contains(QRegularExpression(
                R"(^\[\{"dimensions":\{\},"type":1,"pageUrl":"","args":\["c","a","a","0"\],"killable":true,"timestamp":\d+\},)")));
    // Nothing may leave before the full minute: at 59 seconds both events are still stored, and
    // one second later they go. The next minute finds the queue empty and sends a ping, which no
    // longer opens a visit.
    stage.Advance(59);
    EXPECT_EQ(Queued(), "a b");
    stage.Advance(1);
    AwaitQueue("");
    stage.Advance(60);
    AwaitRequests(2);
    EXPECT_THAT(Received(), ElementsAre("*a b", "ping"));
    EXPECT_TRUE(server.Requests()[0].body.contains("idsite=3&") && server.Requests()[0].body.contains("app-version"));
}

TEST_F(PiwikQueue, IsKeptThroughFailuresAndSentAtTheNextStart)
{
    server.Answer({.status = 500});
    Start("maximumRetries: 1");
    Track("a");
    stage.Advance(60);
    ASSERT_TRUE(stage.StepUntil([&] { return stage.log.Contains("was unable to process stored requests."); }));
    // The first attempt and the one retry.
    EXPECT_EQ(server.Requests().size(), 2u);

    const Json working = stage.options.settings;
    // No server is expected at this address. The token must stay out of the log even when the
    // connection fails.
    stage.options.settings["piwik"] = {{"url", "http://127.0.0.1:1"}, {"tokenAuth", "secret"}};
    Start();
    ASSERT_TRUE(stage.StepUntil([&] { return stage.log.Contains("Cannot connect"); }));
    EXPECT_FALSE(stage.log.Contains("secret"));

    server.Answer({});
    stage.options.settings = working;
    Start();
    Track("b");
    // The new start sends the leftover a at once. Waiting for b to be alone in the queue makes
    // sure that a was delivered and that b is not part of the same post.
    AwaitQueue("b");
    service->ProcessTrackerQueue();
    // Skips the two failed attempts. The leftover opens no visit, and the star belongs to b, the
    // first event of this run.
    EXPECT_THAT(Received().mid(2), ElementsAre("a", "*b"));
}

TEST_F(PiwikQueue, ASilentServerHoldsUpNeitherFramesNorImmediateCalls)
{
    // The queue is posted and therefore held, while the immediate call is a GET and gets its
    // answer.
    server.AnswerWith([](const auto& request) { return request.method == "POST" ? SILENCE : HttpServer::Reply(); });
    Start();
    Track("a");
    service->ProcessTrackerQueueAsync();
    AwaitRequests(1);
    EXPECT_TRUE(stage.Await(service->TrackEventImmediately("c", "a", "now", 0)));

    Track("b");
    stage.Get<Tracker>()->Disable();
    Track("ignored");
    stage.Advance(1);
    // Still holds a, as its post is unanswered, and b, which was tracked before the switch went
    // off. What came after that is not queued.
    EXPECT_EQ(Queued(), "a b");

    server.Answer({});
    server.Release();
    AwaitQueue("");
    // The held post carried a alone, so b follows in one of its own, although tracking is off by
    // then.
    EXPECT_THAT(Received(), ElementsAre("*a", "now", "b"));
}

TEST_F(PiwikQueue, WhatASilentServerLeftUnansweredIsSentAtTheNextStart)
{
    server.Answer(SILENCE);
    Start("sendOnApplicationQuit: true");
    Track("a");
    stage.Advance(60);
    AwaitRequests(1);
    stage.Restart();
    // Sending at the end of the run must not wait for the server without limit, and an event
    // without an answer stays stored.
    EXPECT_EQ(Queued(), "a");

    server.Answer({});
    server.Release();
    Start();
    AwaitQueue("");
    // The server got a twice: it cannot be known whether the unanswered post was taken, and the
    // event is repeated sooner than lost.
    EXPECT_THAT(Received(), ElementsAre("*a", "a"));
}

TEST_F(PiwikQueue, APauseGivesUpOnASilentServerAndKeepsTheQueue)
{
    server.Answer(SILENCE);
    Start("sendOnApplicationPause: true; maximumRetries: 5");
    // Runs before the queue is sent for the pause, so the event it tracks is part of that attempt.
    Tracker::RegisterCallBackOnOnApplicationWillPause([] { Track("last"); });
    stage.device.SetPaused(true);
    // Checked without stepping the stage, as the attempt has to be over by the time SetPaused
    // returns.
    EXPECT_TRUE(stage.log.Contains("timed out"));
    EXPECT_EQ(Queued(), "last");
}

TEST_F(PiwikQueue, AReaderWhoOptedOutSendsNothingUntilOptingInToANewVisit)
{
    server.Answer({.status = 500});
    Start();
    Track("a");
    stage.Get<Tracker>()->Disable();
    AwaitRequests(1);

    server.Answer({});
    // The switch is stored under its persistKey, so this run starts with tracking off, and the
    // server would now accept everything.
    Start("sendOnApplicationPause: true");
    Track("ignored");
    EXPECT_FALSE(stage.Await(service->TrackPageViewImmediately("ignored")));
    // More than two intervals pass and then a pause follows, each of which would otherwise send a
    // post or a ping.
    stage.Advance(130);
    stage.device.SetPaused(true);

    stage.Get<Tracker>()->Enable();
    Track("b");
    service->ProcessTrackerQueue();
    // What was left from before opting out does not go along with b, which opens a visit of its
    // own.
    EXPECT_THAT(Received(), ElementsAre("*a", "*b"));
}

TEST_F(PiwikQueue, DropsTheOldestKillableAndTheExpired)
{
    // The interval is so long that no sending empties the queue during the test.
    Start("maximumQueueSize: 3; communicationInterval: 1e9");
    Track("kept", true);
    for (const char* name : {"a", "b", "c"})
        Track(name);
    // The fourth event exceeds the size of three. The oldest one is protected, so a, the oldest
    // that may go, is dropped.
    EXPECT_EQ(Queued(), "kept b c");

    // An event may be exactly a day old, and one second more expires it. Age also removes the
    // event that is protected from the size limit.
    stage.clock.Advance(86400);
    service->CheckQueue();
    EXPECT_EQ(Queued(), "kept b c");
    stage.clock.Advance(1);
    service->CheckQueue();
    EXPECT_EQ(Queued(), "");
}

TEST_F(PiwikQueue, ALongPauseOpensANewVisit)
{
    Start("sendImmediately: true; forceNewSessionOnPause: true; minimumInactiveSecondsForNewSession: 100");
    for (const int seconds : {0, 100, 101}) {
        stage.device.SetPaused(true);
        stage.clock.Advance(seconds);
        stage.device.SetPaused(false);
        Track(QString::number(seconds));
        AwaitQueue("");
    }
    // The first star marks the first event of the run. A pause of exactly 100 seconds keeps the
    // visit, and 101 open a new one.
    EXPECT_THAT(Received(), ElementsAre("*0", "100", "*101"));
}

TEST_F(PiwikQueue, AnUnreadableQueueIsEmptyAndWithoutAnAddressNothingPilesUp)
{
    // JSON that is cut short, a value that is no list, and a type that does not exist.
    for (const char* stored : {"[{\"type\":", "{}", "[{\"type\":9}]"}) {
        Preferences::Current().SetString("TrackerRequests", stored);
        Start();
        Track("a");
        EXPECT_EQ(Queued(), "a");
        // Ends the run before the next value is stored, so that a live service cannot write over
        // it.
        stage.Restart();
    }

    Preferences::Current().DeleteKey("TrackerRequests");
    stage.options.settings = Json::object();
    Start();
    Track("a");
    stage.Advance(61);
    // With no address the event is not kept for later, and even the key is gone from the
    // preferences.
    EXPECT_FALSE(Preferences::Current().HasKey("TrackerRequests"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(PiwikQueue, EveryRequestOfARunCarriesTheAppsUserAgent)
{
    Start();
    for (const char* name : {"a", "b"}) {
        Track(name);
        stage.Advance(60);
        AwaitQueue("");
    }
    stage.Advance(60);
    AwaitRequests(3);
    // Together with the queue and the ping above this covers the three ways of sending, which must
    // all carry the same header.
    EXPECT_TRUE(stage.Await(service->TrackEventImmediately("c", "a", "now", 0)));

    EXPECT_THAT(Received(), ElementsAre("*a", "b", "ping", "now"));
    for (const auto& request : server.Requests())
        EXPECT_EQ(request.Header("User-Agent"), TrackerHelpers::GetUserAgent());
    // The event's own address names the user agent too, and decoded it must equal the header.
    EXPECT_EQ(QUrlQuery(QUrl(QString::fromStdString(ParseJson(server.Requests()[0].body)["requests"][0])))
                  .queryItemValue("ua", QUrl::FullyDecoded),
              TrackerHelpers::GetUserAgent());
}

TEST_F(PiwikQueue, ANewVisitStaysUntilAPostThatOpensItIsDelivered)
{
    server.Answer({.status = 500});
    Start();
    Track("a");
    stage.Advance(60);
    AwaitRequests(1);
    ASSERT_TRUE(stage.StepUntil([&] { return stage.log.Contains("was unable to process stored requests."); }));
    server.Answer({});
    Track("b");
    stage.Advance(60);
    AwaitQueue("");
    stage.Advance(60);
    AwaitRequests(3);
    // The failed post opened a visit that the server never recorded, so the star is repeated with
    // a and b and is missing from the ping after that.
    EXPECT_THAT(Received(), ElementsAre("*a", "*a b", "ping"));

    server.Answer({.status = 500});
    // The same rule for pings: the first one fails, so the second has to open the visit again.
    service->NewSession();
    SendAPing();
    ASSERT_TRUE(stage.StepUntil([&] { return stage.log.Contains("(Ping only)"); }));
    server.Answer({});
    SendAPing();
    EXPECT_THAT(Received().mid(3), ElementsAre("*ping", "*ping"));
}

TEST_F(PiwikQueue, WithATokenNoAddressNoLogLineAndNoErrorHoldsIt)
{
    stage.options.settings["piwik"]["tokenAuth"] = "secret";
    // The token travels in the body, so even single calls are posts here and the reply can be
    // chosen by what the body contains.
    server.AnswerWith(
        [](const auto& request) { return HttpServer::Reply{.status = request.body.contains("fails") ? 500 : 200}; });
    Start();
    Track("a");
    stage.Advance(60);
    AwaitQueue("");
    stage.Advance(60);
    AwaitRequests(2);
    EXPECT_FALSE(stage.Await(service->TrackEventImmediately("c", "a", "fails", 0, 0)));
    EXPECT_TRUE(stage.Await(service->TrackEventImmediately("c", "a", "now", 0)));

    EXPECT_THAT(Received(), ElementsAre("*a", "ping", "fails", "now"));
    const auto requests = server.Requests();
    // A bulk post carries the token once, beside the list of addresses, while single requests have
    // it at the end of their body.
    EXPECT_EQ(ParseJson(requests[0].body)["token_auth"], "secret");
    for (const auto& request : requests) {
        // The target is compared as a whole, so nothing may be attached to it, the token included.
        EXPECT_EQ(request.method + ' ' + request.target, "POST /piwik.php");
        EXPECT_FALSE(QByteArray(ParseJson(requests[0].body)["requests"].dump().c_str()).contains("secret"));
    }
    EXPECT_TRUE(requests[1].body.endsWith("&token_auth=secret"));
    // The failed call did write to the log, so the check below covers an error message as well.
    EXPECT_TRUE(stage.log.Contains("has failed to communicate with the server"));
    EXPECT_FALSE(stage.log.Contains("secret"));
}
