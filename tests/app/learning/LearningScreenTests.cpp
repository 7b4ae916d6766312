#include "LearningStage.h"

#include "app/content/io/IOConfig.h"
#include "framework/navigation/NavigationController.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/ScrollRect.h"

#include <gmock/gmock.h>

using namespace Testing;
using VONK::Library::Navigation::NavigationController;
using VONK::Library::Navigation::NavigationScreen;

namespace {

void EnterLearningCardsAgain(LearningStage& app)
{
    auto* screen = app.Object("LearningCardsScreen")->GetComponent<NavigationScreen>();
    app.Get<NavigationController>()->NavigateTo(screen, {}, true, false);
    app.Advance(1);
}

} // namespace

TEST(LearningCardsScreen, OffersToContinueOnlyWhileTheBookOfTheSessionIsThere)
{
    LearningStage app;
    app.StartLearningAllCards();
    app.Answer(true);
    app.PressBack();
    app.Tap(Text("Weiter"));
    app.WaitFor(Text("Weiterlernen?"));

    EnterLearningCardsAgain(app);
    EXPECT_TRUE(app.Sees(Text("Weiterlernen?")));

    ASSERT_TRUE(QDir(OZEL::IO::IOConfig::GetPublicationPath("buch")).removeRecursively());
    EnterLearningCardsAgain(app);
    EXPECT_FALSE(app.Sees(Text("Weiterlernen?")));
    EXPECT_TRUE(app.Sees(Text("Welche Karten möchtest du lernen?")));
}

TEST(LearningCardsScreen, QuittingBeforeTheFirstAnswerGoesBackAtOnceAndKeepsTheSessionOpen)
{
    LearningStage app;
    app.StartLearningAllCards();
    app.Tap("QuitButton");
    app.Advance(1);
    EXPECT_FALSE(app.Sees("PopUp"));
    EXPECT_TRUE(app.Sees(Text("Weiterlernen?")));

    app.Tap("ContinueButton");
    app.WaitFor(Text("noch 15 Karten"));
}

TEST(LearningCardsScreen, ALongDescriptionScrollsOnTheBackOfTheCard)
{
    LearningStage app;
    Platform::Preferences::Current().SetString("DEFINITIONS_KNOWN_KEY", R"({"term-1": 2, "term-2": 2})");
    app.Reopen();
    app.Tap(Text("Kapitel 1"));
    app.Tap(Text("2-mal gewusst"));
    while (app.WaitFor("LearningCard/Term")->property("text").toString() != "Begriff 1")
        app.Answer(true);

    app.Tap("LearningCard/Front");
    app.Advance(0.5);
    auto* description = app.Get<Platform::ScrollRect>("LearningCard/Description");
    EXPECT_DOUBLE_EQ(description->NormalizedPosition().y(), 1);
    app.Wheel(app.Reach("LearningCard/Description"), -5);
    app.Advance(0.5);
    EXPECT_LT(description->NormalizedPosition().y(), 1);
}
