#include "app/content/state/AppValues.h"
#include "app/glossary/GlossaryController.h"
#include "support/HttpServer.h"
#include "support/Stage.h"
#include "tracking/piwik/PiwikTrackerService.h"

#include <QUrlQuery>

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using namespace OZEL;

TEST(UsageReports, AnOpenedTermPageIsReportedForTheSelectedBook)
{
    HttpServer piwik;
    Stage stage;
    stage.options.settings["piwik"] = {{"url", piwik.Url().toString().toStdString()}, {"siteId", 3}};
    stage.Restart();
    stage.Load(
        R"(import Ozel.Analytics; import Ozel.Content; import Ozel.Framework; import Ozel.Glossary; import Ozel.Scenes
        SceneObject {
            ContentController { id: content }
            GlossaryController { contentController: content }
            NavigationController { id: navigation }
            UsageTracking { navigation: navigation }
            UsageReports {}
        })");
    auto book = std::make_shared<Meta::Publication>();
    book->isbn = "978-3-00-000101-7";
    Meta::AppValues::SetSelectedPublicationViewModel(ViewModels::PublicationViewModel::Create(book));

    emit stage.Get<Controllers::GlossaryController>()->definitionShown();
    stage.Get<VONK::Tracking::Piwik::PiwikTrackerService>()->ProcessTrackerQueue();

    ASSERT_EQ(piwik.Requests().size(), 1u);
    const Json body = ParseJson(piwik.Requests()[0].body);
    const QUrlQuery query{QUrl(QString::fromStdString(body["requests"][0].get<std::string>()))};
    EXPECT_EQ(query.queryItemValue("e_c") + ' ' + query.queryItemValue("e_a") + ' ' + query.queryItemValue("e_n"),
              "Book definitionShown 978-3-00-000101-7");
}
