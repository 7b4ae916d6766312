#include "support/HttpServer.h"
#include "support/Stage.h"
#include "tracking/piwik/PiwikTracker.h"

#include <gmock/gmock.h>

using namespace Testing;
using namespace VONK::Tracking;
using namespace VONK::Tracking::Piwik;

namespace {

struct PiwikClient : testing::Test {
    PiwikClient() { tracker.SetUserId("anna"); }

    /// What every address of the untouched tracker begins with, without the base address.
    QString Common() const
    {
        return QString("?idsite=7&rec=1&apiv=1&r=R&uid=anna&_idts=%1&_idvc=0&res=400x840&_id=%2&url=https%3A%2F%2FOZEL")
            .replace("%1", QString::number(firstVisit))
            .replace("_id=%2", "_id=" + CryptoExtensions::ToSha1(QString("anna")).left(16));
    }

    static QString Query(QString address)
    {
        return address.replace(QRegularExpression(R"(&r=\d{6}&)"), "&r=R&").mid(address.indexOf('?'));
    }

    Stage stage;
    HttpServer server;
    PiwikTracker tracker{7, server.Url().toString()};
    /// The tracker's first visit is the moment it was made; the clock stands still until a test steps it.
    const qint64 firstVisit = stage.clock.Now().toSecsSinceEpoch();
};

} // namespace

TEST_F(PiwikClient, EachActionAddsItsKeysToTheCommonPart)
{
    const auto order = [&] {
        tracker.AddEcommerceItem("s", "n", QStringList{"c"}, 1.5, 2);
        return tracker.GetUrlTrackEcommerceOrder("o 1", 10.256, 8, 0, 2.5, 0);
    };
    const std::pair<QString, const char*> cases[] = {
        {tracker.GetUrlTrackPageView(" "), ""},
        {tracker.GetUrlTrackPageView("Ä&"), "&action_name=%C3%84%26"},
        {tracker.GetUrlTrackEvent("c", "a", " ", "0"), "&e_c=c&e_a=a&e_v=0"},
        {tracker.GetUrlTrackContentImpression("n", "", "t"), "&c_n=n&c_t=t"},
        {tracker.GetUrlTrackContentInteraction("i", "n", "p", ""), "&c_i=i&c_n=n&c_p=p"},
        {tracker.GetUrlTrackSiteSearch("k", "c", 0), "&search=k&search_cat=c&search_count=0"},
        {tracker.GetUrlTrackGoal(3, 0), "&idgoal=3"},
        {tracker.GetUrlTrackAction("a/b", ActionType::Link), "&link=a%2Fb"},
        {tracker.GetUrlTrackAction("a", ActionType::Download), "&download=a"},
        {order(), "&idgoal=0&revenue=10.26&ec_st=8&ec_sh=2.5&ec_items=%5B%5B%22s%22%2C%22n%22%2C%5B%22c%22%5D%2C%221.5%"
                  "22%2C2%5D%5D&ec_id=o%201"},
    };
    for (const auto& [address, keys] : cases)
        EXPECT_EQ(Query(address), Common() + keys);
    EXPECT_TRUE(tracker.GetUrlTrackEcommerceCartUpdate(1).contains(QRegularExpression("&_ects=.*&revenue=1$")));
}

TEST_F(PiwikClient, TheCommonPartKeepsItsOrderAndUsesUpWhatIsForOneAddress)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(1500, Qt::UTC);
    tracker.SetIp("10.0.0.1");
    tracker.SetForceVisitDateTime(time);
    tracker.SetForceNewVisit();
    tracker.SetTokenAuth("t");
    tracker.SetPlugins({.java = true});
    tracker.SetBrowserHasCookies(true);
    tracker.SetCustomVariable(2, "a", "old");
    tracker.SetCustomVariable(1, "b", "y");
    tracker.SetCustomVariable(2, "a", "x");
    tracker.SetEcommerceView("", "", std::nullopt, 2);
    tracker.SetGenerationTime(5);
    tracker.SetVisitorId("0123456789abcdeF");
    tracker.SetPageCharset("UTF-8");
    tracker.SetAttributionInfo({"n", "", time, "u"});
    tracker.SetCity("Ulm");
    tracker.SetLatitude(48.4f);
    tracker.SetCustomTrackingParameter("dim", "1");
    tracker.DisableSendImageResponse();
    tracker.SetDebugStringAppend("debug");

    const auto next = [&] {
        return QUrl::fromPercentEncoding(
            Query(tracker.GetUrlTrackPageView("")).remove(QRegularExpression(R"(&_idts=\d+)")).toUtf8());
    };
    EXPECT_EQ(next(),
              "?idsite=7&rec=1&apiv=1&r=R&cip=10.0.0.1&uid=anna&cdt=1970-01-01 00:00:01&new_visit=1&_idvc=0"
              "&fla=0&java=1&dir=0&qt=0&realp=0&pdf=0&wma=0&gears=0&ag=0&res=400x840&cookie=1"
              R"(&_cvar={"2":["a","x"],"1":["b","y"]}&cvar={"5":["_pkc",""],"2":["_pkp","2"]})"
              "&gt_ms=5&cid=0123456789abcdeF&url=https://OZEL&cs=UTF-8&_rcn=n&_refts=1.5&_ref=u&city=Ulm&lat=48.4&dim=1"
              "&send_image=0&debug");
    EXPECT_FALSE(next().contains(QRegularExpression("new_visit|&cvar|&dim")));

    tracker.EnableCookies("*.example.org.");
    EXPECT_EQ(tracker.GetCookieName("id"), "_pk_id.7." + CryptoExtensions::ToSha1(QString(".example.org/")).left(4));
}

TEST_F(PiwikClient, BadArgumentsAreRejected)
{
    EXPECT_THROW(PiwikTracker(1, ""), std::invalid_argument);
    EXPECT_THROW(tracker.SetVisitorId("0123456789abcdeg"), std::invalid_argument);
    EXPECT_THROW(tracker.DoTrackEvent("c", " "), std::invalid_argument);
    EXPECT_THROW(tracker.DoBulkTrack(), std::logic_error);
    EXPECT_EQ(PiwikTracker(1, "http://a/proxy-piwik.php?x").PiwikBaseUrl(), "http://a/proxy-piwik.php?x");
}

TEST_F(PiwikClient, AnActionIsAGetWithItsTimeAndTheNewVisitMarkOnce)
{
    tracker.SetUserAgent("Agent");
    tracker.SetBrowserLanguage("de-de");
    tracker.DoEndSession();
    EXPECT_TRUE(stage.Await(tracker.DoTrackGoal(1, 0, 1700000000))->IsDelivered());
    stage.Await(tracker.DoPing());

    const auto requests = server.Requests();
    const QString localTime = QDateTime::fromSecsSinceEpoch(1700000000).toString("'&h='H'&m='m'&s='s");
    EXPECT_EQ(Query(requests.at(0).target), Common() + "&idgoal=1" + localTime + "&cdt=1700000000&new_visit=1");
    EXPECT_EQ(requests.at(0).method + requests.at(0).Header("User-Agent") + requests.at(0).Header("Accept-Language"),
              "GETAgentde-de");
    EXPECT_EQ(Query(requests.at(1).target), Common() + "&ping=0");
}

TEST_F(PiwikClient, BulkModeKeepsAddressesUntilAPostSucceeds)
{
    tracker.SetTokenAuth("secret");
    tracker.SetUserAgent("Agent");
    tracker.EnableBulkTracking();
    EXPECT_EQ(stage.Await(tracker.DoTrackPageView("a")), std::nullopt);
    tracker.DoTrackPageView("b");
    const QStringList kept = tracker.GetStoredTrackingActions();
    EXPECT_EQ(Query(kept.at(0)), Common() + "&action_name=a&ua=Agent");
    EXPECT_EQ(Query(kept.at(1)), Common() + "&action_name=b");

    server.Answer({.status = 500});
    EXPECT_THROW(tracker.DoBulkTrack(), TrackingError);
    server.Answer({});
    auto posting = tracker.DoBulkTrackAsync();
    tracker.DoTrackPageView("meanwhile");
    stage.Await(std::move(posting));

    EXPECT_EQ(server.Requests().at(1).body, R"({"requests":[")" + kept.join(R"(",")") + R"("],"token_auth":"secret"})");
    EXPECT_EQ(server.Requests().at(1).Header("Content-Type"), "application/json");
    EXPECT_EQ(tracker.GetStoredTrackingActionsCount(), 1);
    EXPECT_EQ(Query(tracker.GetStoredTrackingActions().at(0)), Common() + "&action_name=meanwhile");
    for (const auto& request : server.Requests())
        EXPECT_EQ(request.Header("User-Agent"), "Agent");
}

TEST_F(PiwikClient, WithATokenASingleRequestIsAFormPostAndNoAddressHoldsTheToken)
{
    tracker.SetTokenAuth("se cret");
    tracker.DoEndSession();
    server.Answer({.status = 500});
    EXPECT_THROW(stage.Await(tracker.DoTrackEvent("c", "a")), TrackingError);
    server.Answer({});
    const auto response = stage.Await(tracker.DoTrackEvent("c", "a"));
    stage.Await(tracker.DoPing());

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.method + ' ' + request.target, "POST /piwik.php");
        EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_TRUE(request.body.endsWith("&token_auth=se%20cret")) << request.body.toStdString();
    }
    // The visit opens with the first request that arrives.
    EXPECT_EQ(Query('?' + requests.at(1).body), Common() + "&e_c=c&e_a=a&new_visit=1&token_auth=se%20cret");
    EXPECT_EQ(Query('?' + requests.at(2).body), Common() + "&ping=0&token_auth=se%20cret");
    EXPECT_FALSE(response->requestedUrl.contains("token"));
}

TEST_F(PiwikClient, TheUserAgentAndTheLocaleDescribeTheDevice)
{
    EXPECT_EQ(TrackerHelpers::GetUserAgent(), QString("Mozilla 5.0 Qt ") + qVersion());
    stage.device.EditTraits().systemName = "Android OS 10 / API-29";
    EXPECT_EQ(TrackerHelpers::GetUserAgent(),
              QString("Mozilla 5.0 (Linux; U; Android 10.0; Test device) Qt ") + qVersion());
    EXPECT_EQ(TrackerHelpers::GetLocaleFromSystemLanguage(), "de-de");
}
