/*
 * Checks which events reach a Piwik server when a glossary term is shown and a learning round is
 * started, continued and finished. A local HTTP server takes the place of the real one, and the
 * test emits the controllers' signals itself instead of working the screens. The tracker's queue
 * is then processed, and the events are read back from the body of the one request.
 */
#include "app/content/state/AppValues.h"
#include "app/glossary/GlossaryController.h"
#include "app/learning/screens/LearningCardsSelectionScreenController.h"
#include "support/HttpServer.h"
#include "support/Stage.h"
#include "tracking/piwik/PiwikTrackerService.h"

#include <QUrlQuery>

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using namespace OZEL;

TEST(UsageReports, TermPagesAndLearningAreReportedForTheSelectedBook)
{
    HttpServer piwik;
    Stage stage;
    // The server has to exist first because its address goes into the settings, and Restart
    // follows so that the app starts with them.
    stage.options.settings["piwik"] = {{"url", piwik.Url().toString().toStdString()}, {"siteId", 3}};
    stage.Restart();
    stage.Load(
        R"(import Ozel.Analytics; import Ozel.Content; import Ozel.Framework; import Ozel.Glossary; import Ozel.Learning; import Ozel.Scenes
        SceneObject {
            ContentController { id: content }
            GlossaryController { id: glossary; contentController: content }
            SceneObject {
                NavigationController { id: navigation }
                LearningCardsScreen { id: learning; glossary: glossary }
            }
            UsageTracking { navigation: navigation }
            UsageReports { learning: learning.controller }
        })");
    auto book = std::make_shared<Meta::Publication>();
    book->isbn = "978-3-00-000101-7";
    // Has to come before the signals, since the events are expected to carry the isbn of the book
    // selected at that time.
    Meta::AppValues::SetSelectedPublicationViewModel(ViewModels::PublicationViewModel::Create(book));

    emit stage.Get<Controllers::GlossaryController>()->definitionShown();
    auto* learning = stage.Get<Controllers::LearningCardsSelectionScreenController>();
    emit learning->learningStarted();
    emit learning->learningContinued();
    emit learning->learningFinished();
    // Sends what has been queued, so the four events arrive together in the "requests" array of a
    // single request.
    stage.Get<VONK::Tracking::Piwik::PiwikTrackerService>()->ProcessTrackerQueue();

    // An assertion that ends the test, because the next lines index the first request.
    ASSERT_EQ(piwik.Requests().size(), 1u);
    QStringList events;
    const Json body = ParseJson(piwik.Requests()[0].body);
    for (const Json& address : body["requests"]) {
        const QUrlQuery query{QUrl(QString::fromStdString(address.get<std::string>()))};
        // Other categories in the batch are passed over. An address with e_a=learningStarted and
        // the book's isbn as e_n becomes "learningStarted 978-3-00-000101-7".
        if (query.queryItemValue("e_c") == "Book")
            events << query.queryItemValue("e_a") + ' ' + query.queryItemValue("e_n");
    }
    EXPECT_THAT(events,
                testing::ElementsAre("definitionShown 978-3-00-000101-7", "learningStarted 978-3-00-000101-7",
                                     "learningContinued 978-3-00-000101-7", "learningFinished 978-3-00-000101-7"));
}
