/*
 * Runs the usage tracking against two local HTTP servers and checks what arrives there. The
 * fixture writes the servers' addresses into the settings, Start loads the scene that reads them,
 * and Show and the static tracking calls then raise events. Piwik events are pushed out with
 * SendPiwikQueue, while JSON events come in a timed batch that NextBatch waits for. The last test
 * builds its own bare scenes without the fixture, to see what happens when parts of the wiring are
 * absent.
 */
#include "app/analytics/OzelAnalytics.h"
#include "app/analytics/OzelAnalyticsTracker.h"
#include "app/analytics/OzelScreenTracker.h"
#include "app/content/state/AppValues.h"
#include "framework/navigation/NavigationController.h"
#include "support/HttpServer.h"
#include "support/Reader.h"
#include "tracking/TrackerHelpers.h"

#include <QUrlQuery>

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using namespace OZEL;
using namespace OZEL::Analytics;
using testing::ElementsAre;
using VONK::Library::Navigation::NavigationController;
using VONK::Library::Navigation::NavigationScreen;

namespace {

/// Two screens, both tracking stacks and the reader's switch, as the main scene has them.
struct UsageEvents : testing::Test {
    // The settings have to be complete before Start, because the trackers are created with the
    // scene.
    UsageEvents()
    {
        stage.options.settings["piwik"] = {{"url", piwik.Url().toString().toStdString()}, {"siteId", 3}};
        stage.options.settings["jsonTracker"] = {
            {"url", json.Url().toString().toStdString()}, {"endpoint", "events"}, {"apiKey", "k3y"}};
    }

    // May be called twice in a test: the second call stands for a new run of the app, in which the
    // stored preferences are still there.
    void Start()
    {
        stage.Restart();
        stage.Load(R"(import Ozel.Analytics; import Ozel.Framework; import Ozel.Theme
            SceneObject {
                SceneObject {
                    placement: SceneObject.Fill
                    NavigationController { id: navigation; startScreen: first.screen }
                    ScreenTrackerInstaller {}
                    ScreenPage { id: first; objectName: "First" }
                    ScreenPage { objectName: "Second"; UsageTrackingSwitch { width: 300; analytics: tracking.analytics } }
                }
                UsageTracking { id: tracking; navigation: navigation }
            })");
        stage.Step(2);
    }

    // Takes the objectName of a page in the scene, "First" or "Second", and gives the navigation a
    // second to settle before the caller looks at events.
    void Show(const QString& screen)
    {
        stage.Get<NavigationController>()->NavigateTo(stage.Get<NavigationScreen>(screen));
        stage.Advance(1);
    }

    /// Category, action and name of each event that the Piwik server has been sent.
    QStringList PiwikEvents() const
    {
        QStringList events;
        for (const auto& request : piwik.Requests()) {
            const Json body = ParseJson(request.body);
            // One request can carry several events, each as an address whose query holds the
            // parts: e_c=Book, e_a=opened and e_n=x become "Book opened x". The name is fully
            // decoded, since it may hold characters that the default decoding leaves in percent
            // form.
            for (const Json& address : body["requests"]) {
                const QUrlQuery query{QUrl(QString::fromStdString(address.get<std::string>()))};
                events << QStringList{query.queryItemValue("e_c"), query.queryItemValue("e_a"),
                                      query.queryItemValue("e_n", QUrl::FullyDecoded)}
                              .join(' ');
            }
        }
        return events;
    }

    // Events wait in a queue, so a test that compares them has to push them out first.
    void SendPiwikQueue() { stage.Get<VONK::Tracking::Piwik::PiwikTrackerService>()->ProcessTrackerQueue(); }

    /// The payloads of the JSON tracker's batch a minute later.
    std::vector<Json> NextBatch()
    {
        // Counted before the clock moves, because the batch may already arrive during the Advance.
        // A count taken afterwards would make the wait look for one batch more.
        const std::size_t sent = json.Requests().size();
        stage.Advance(60);
        EXPECT_TRUE(stage.StepUntil([&] { return json.Requests().size() > sent; }));
        std::vector<Json> payloads;
        // Looks at the latest request alone. Each record wraps its payload twice: the Data field
        // is Base64 text, and decoding it gives another JSON document.
        const Json batch = ParseJson(json.Requests().back().body);
        for (const Json& record : batch["Records"])
            payloads.push_back(ParseJson(
                VONK::Tracking::TrackerHelpers::Base64Decode(QString::fromStdString(record["Data"])).toUtf8()));
        return payloads;
    }

    // The order of these members matters. The servers exist before the constructor asks for their
    // addresses, and they are destroyed after the stage, so nothing in the scene outlives the
    // server it sends to. The reader needs a finished stage.
    HttpServer piwik;
    HttpServer json;
    Stage stage;
    Reader reader{stage};
};

ViewModels::PublicationViewModelPtr Book(const QString& trackingId, const QString& isbn)
{
    auto book = std::make_shared<Meta::Publication>();
    book->trackingId = trackingId;
    book->isbn = isbn;
    return ViewModels::PublicationViewModel::Create(book);
}

} // namespace

TEST_F(UsageEvents, EveryShowingOfAScreenIsReportedButNotTheLastOneAtAPause)
{
    Start();
    Show("Second");
    stage.Get<NavigationController>()->NavigateBack();
    stage.Advance(1);
    // Stands for the report at a pause. The list below must stay at three entries, the start, the
    // visit to the second page and the way back, with no fourth for this call.
    stage.Get<OzelScreenTracker>("First")->Track(true);
    SendPiwikQueue();
    EXPECT_THAT(PiwikEvents(), ElementsAre("Screen opened First", "Screen opened Second", "Screen opened First"));
}

TEST_F(UsageEvents, ABookIsNamedByItsTrackingIdElseByItsIsbn)
{
    // The tracking ID wins over the ISBN, and a book with neither is treated like no book at all.
    const std::pair<ViewModels::PublicationViewModelPtr, QString> cases[] = {
        {Book("planet-erde", "978-3-00-000201-4"), "planet-erde"},
        {Book("", "978-3-00-000000-0"), "978-3-00-000000-0"},
        {Book("", ""), "undefined"},
        {nullptr, "undefined"},
    };
    for (const auto& [book, name] : cases)
        EXPECT_EQ(OzelAnalytics::GetBookTrackingIdFromPublicationViewModel(book), name);

    Start();
    // The same naming seen from the server's side: the ISBN stands in for the empty tracking ID,
    // and a null book is still reported, as "undefined".
    OzelAnalytics::TrackBookOpened(Book("", "978-3-00-000000-0"));
    OzelAnalytics::TrackBookLearningFinished(nullptr);
    SendPiwikQueue();
    EXPECT_THAT(PiwikEvents(),
                ElementsAre("Screen opened First", "Book opened 978-3-00-000000-0", "Book learningFinished undefined"));
}

TEST_F(UsageEvents, TheSwitchShowsTheStoredChoiceAndIsOnAtFirst)
{
    Start();
    EXPECT_EQ(Preferences::Current().GetInt("PiwikTrackingEnabled"), 1);

    Show("Second");
    reader.Tap("TrackingSlider");
    EXPECT_EQ(Preferences::Current().GetInt("PiwikTrackingEnabled"), 0);
    // What was gathered before the choice changed still arrives, as one request. That makes 1 the
    // baseline for the check after the restart.
    ASSERT_TRUE(stage.StepUntil([&] { return piwik.Requests().size() == 1; }));

    // Second run with the stored 0: a start, a change of screen, an opened book and a pushed queue
    // must together leave the request count at 1.
    Start();
    Show("Second");
    OzelAnalytics::TrackBookOpened(Book("ignored", ""));
    SendPiwikQueue();
    EXPECT_EQ(piwik.Requests().size(), 1u);
    // The chosen side is fully opaque and the other dimmed to 0.6. The thumb left of the middle,
    // at a negative x, means off.
    EXPECT_EQ(stage.Items("UsageTrackingSwitch/No").first()->opacity(), 1);
    EXPECT_EQ(stage.Items("UsageTrackingSwitch/Yes").first()->opacity(), 0.6);
    EXPECT_LT(stage.Object("TrackingSlider/Thumb")->AnchoredPosition().x(), 0);

    reader.Tap("TrackingSlider");
    EXPECT_EQ(Preferences::Current().GetInt("PiwikTrackingEnabled"), 1);
    EXPECT_EQ(stage.Items("UsageTrackingSwitch/Yes").first()->opacity(), 1);
}

TEST_F(UsageEvents, TemplateEventsAreFilledInButOnlySentOnceTheirOwnSwitchIsOn)
{
    Start();
    Meta::AppValues::SetSelectedPublicationViewModel(Book("natur", "978-3-00-000101-7"));
    OzelAnalyticsTracker::TrackEvent(OzelAnalyticsTracker::BookDownload, {"Natur entdecken 1", "bio1"});
    // Longer than the 60 seconds NextBatch allows for a batch, so an event that was merely waiting
    // would have arrived by now.
    stage.Advance(70);
    EXPECT_TRUE(json.Requests().empty());

    stage.Get<OzelAnalyticsTracker>()->SetTrackingEnabled(true);
    Show("Second");
    OzelAnalyticsTracker::TrackEvent(OzelAnalyticsTracker::BookDownload, {"Natur entdecken 1", "bio1"});
    OzelAnalyticsTracker::TrackEvent(OzelAnalyticsTracker::ScreenViewed);
    OzelAnalyticsTracker::TrackEvent("no-such-event");
    const std::vector<Json> payloads = NextBatch();
    // Two payloads from three calls: the unknown id ends in a log message. The download raised
    // before the switch was on is not sent later either, and the change of screen adds nothing of
    // its own.
    ASSERT_EQ(payloads.size(), 2u);
    EXPECT_TRUE(stage.log.Contains("Error: Template with eventId: no-such-event not found."));
    EXPECT_EQ(json.Requests().back().target, "/batch/events");
    EXPECT_EQ(json.Requests().back().Header("x-api-key"), "k3y");

    const Json& download = payloads[0];
    // The location is the path through the screens, not just the current one. The product id is
    // the ISBN of the selected book, although that book also has the tracking ID "natur".
    EXPECT_EQ(download["head"]["location"], "First/Second");
    EXPECT_EQ(download["head"]["salesProductId"], "978-3-00-000101-7");
    EXPECT_EQ(download["user"]["userRole"], "unknown");
    EXPECT_EQ(download["user"]["userClient"], "app");
    EXPECT_EQ(download["event"]["eventVerb"], "downloaded");
    // Compared as text, so the order of the keys counts too. The call supplied the title and the
    // id, while "book" and "started" were not among its arguments.
    EXPECT_EQ(
        download["event"]["eventPayload"].dump(),
        R"({"assetTitle":"Natur entdecken 1","assetId":"bio1","assetType":"book","assetDownloadState":"started"})");
    // Raised without arguments, so the title has to come from the screen being shown.
    EXPECT_EQ(payloads[1]["event"]["eventPayload"].dump(), R"({"screenTitle":"Second"})");
    // The key travels in the request header and must not turn up in the log.
    EXPECT_FALSE(stage.log.Contains("k3y"));
}

TEST(UsageEventsUnwired, WithoutATrackerOrItsServiceTheFacadeSaysSoAndReportsNothing)
{
    Stage stage;
    // The first scene lacks a tracker. The second has one, but no service behind it. In both,
    // switching on has to leave tracking off, and reporting a screen must do no harm.
    for (const QByteArray& scene :
         {QByteArray("OzelAnalytics {}"), QByteArray("Tracker { id: t } OzelAnalytics { tracker: t }")}) {
        stage.Restart();
        stage.Load("import Ozel.Analytics; import Ozel.Tracking; SceneObject { " + scene + " }");
        auto* analytics = stage.Get<OzelAnalytics>();
        analytics->SetTrackingEnabled(true);
        EXPECT_FALSE(analytics->TrackingEnabled());
        OzelAnalytics::TrackScreenOpened("Screen");
    }
    // The log spans both rounds. Each cause is reported once, although several calls in a round
    // run into it.
    EXPECT_EQ(stage.log.Count("OzelAnalytics has no tracker, so"), 1);
    EXPECT_EQ(stage.log.Count("OzelAnalytics has no tracker service, so"), 1);
}
