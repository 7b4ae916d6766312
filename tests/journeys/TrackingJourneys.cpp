#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "support/HttpServer.h"
#include "support/app/BookSteps.h"
#include "support/app/ShellSteps.h"
#include "tracking/TrackerHelpers.h"
#include "tracking/piwik/PiwikTrackerService.h"

#include <gmock/gmock.h>

using namespace Testing;
using namespace VONK::Tracking;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr auto TOKEN = "5ec7e7-70ken";

struct UsageStatistics : testing::Test {
    UsageStatistics()
    {
        app.options.settings["piwik"] = {
            {"url", piwik.Url().toString().toStdString()}, {"siteId", 3}, {"tokenAuth", TOKEN}};
    }

    /// The addresses of a bulk post, with what changes from run to run put as a letter.
    static QStringList Addresses(const HttpServer::Request& post)
    {
        QStringList addresses;
        const Platform::Json body = Platform::ParseJson(post.body);
        for (const auto& address : body["requests"]) {
            addresses << QString::fromStdString(address.get<std::string>())
                             .replace(QRegularExpression("&r=\\d{6}"), "&r=R")
                             .replace(QRegularExpression("&_idts=\\d+"), "&_idts=T")
                             .replace(QRegularExpression("&h=\\d+&m=\\d+&s=\\d+&cdt=\\d+"), "&h=H&m=M&s=S&cdt=T");
        }
        return addresses;
    }

    /// What every address of the first post begins with; only the first carries the visit's custom variables.
    QString CommonPart(bool first) const
    {
        const QString user = Platform::Preferences::Current().GetString("OzelAnalyticsTrackingUserId");
        const QSize screen = Platform::Device::Current().ScreenSize();
        const QString variables = R"({"1":["app-version",")" + Platform::Settings::Current().AppVersion()
                                  + R"("],"2":["screen-size",")" + Piwik::PiwikTrackerService::GetScreenSize() + "\"]}";
        return piwik.Url().toString() + "/piwik.php?idsite=3&rec=1&apiv=1&r=R&uid=" + user
               + "&_idts=T&_idvc=0&res=" + QString("%1x%2").arg(screen.width()).arg(screen.height())
               + (first ? "&_cvar=" + QUrl::toPercentEncoding(variables) : QString())
               + "&_id=" + CryptoExtensions::ToSha1(user).left(16) + "&url=https%3A%2F%2FOZEL&send_image=0";
    }

    static QString Event(const QString& category, const QString& action, const QString& name)
    {
        return "&e_c=" + category + "&e_a=" + action + "&e_n=" + name + "&e_v=0&h=H&m=M&s=S&cdt=T";
    }

    QStringList Posts() const
    {
        QStringList targets;
        for (const auto& request : piwik.Requests())
            targets << request.method + ' ' + request.target;
        return targets;
    }

    HttpServer piwik;
    Journey app;
};

} // namespace

TEST_F(UsageStatistics, AnOpenedBookIsReportedAMinuteLaterAndAReaderWhoSwitchesOffSendsNothingMore)
{
    constexpr auto ISBN = "978-3-00-000101-7";
    app.Start();
    OpenSampleBook(app, "bio1");
    EXPECT_TRUE(piwik.Requests().empty()) << "the first post waits a minute";

    ASSERT_TRUE(app.StepUntil([&] { return !piwik.Requests().empty(); }, 70));
    const HttpServer::Request post = piwik.Requests().at(0);
    EXPECT_EQ(post.method + ' ' + post.target, "POST /piwik.php");
    const QStringList addresses = Addresses(post);
    const QString userAgent = QUrl::toPercentEncoding(TrackerHelpers::GetUserAgent());
    ASSERT_FALSE(addresses.isEmpty());
    EXPECT_EQ(addresses.first(),
              CommonPart(true) + Event("Screen", "opened", "BookSelectionScreen") + "&new_visit=1&ua=" + userAgent);
    EXPECT_THAT(addresses, Contains(CommonPart(false) + Event("Book", "downloaded", ISBN)));
    EXPECT_THAT(addresses, Contains(CommonPart(false) + Event("Book", "opened", ISBN)));
    EXPECT_EQ(Platform::ParseJson(post.body)["token_auth"], TOKEN);

    ChooseFromSideMenu(app, "DataProtectionEntry");
    app.WaitFor(Text("Anonyme Nutzungsstatistik"));
    const std::size_t before = piwik.Requests().size();
    app.Tap("UsageTrackingSwitch/TrackingSlider");
    ASSERT_TRUE(app.StepUntil([&] { return piwik.Requests().size() == before + 1; }));
    EXPECT_THAT(Addresses(piwik.Requests().back()),
                Contains(CommonPart(false) + Event("Screen", "opened", "DataProtectionScreen")));
    app.Advance(1);
    app.Screenshot("tracking-off");

    app.Start();
    app.WaitUntilGone("BookLoadingPanel");
    ChooseFromSideMenu(app, "DataProtectionEntry");
    app.Advance(130);
    EXPECT_EQ(piwik.Requests().size(), before + 1) << Posts().join('\n').toStdString();
    EXPECT_EQ(app.Items("UsageTrackingSwitch/No").first()->opacity(), 1);
    EXPECT_EQ(app.Items("UsageTrackingSwitch/Yes").first()->opacity(), 0.6);
    EXPECT_FALSE(app.log.Contains(TOKEN));
}
