/*
 * Plays through the learning cards screen as a reader would, by tapping names and texts and
 * waiting for what appears. Each test has its own LearningStage with one open book. Where a test
 * changes the glossary or a stored value behind the app's back, it calls Reopen() next, so that
 * the app starts up with the changed data; the removed book folder is noticed by entering the
 * screen again.
 */
#include "LearningStage.h"

#include "app/content/io/IOConfig.h"
#include "framework/navigation/NavigationController.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/ScrollRect.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

using namespace Testing;
using VONK::Library::Navigation::NavigationController;
using VONK::Library::Navigation::NavigationScreen;

namespace {

// Going to the screen that is already shown makes it choose its content again; the second
// afterwards gives it time to settle.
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

    // Entering again with the book still there keeps the offer, so its absence further down is due
    // to the removed folder.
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
    // Nothing was answered, so no result is shown, and all 15 cards are still open on continuing.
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
    // Cards come in no fixed order. The two stored counts leave two cards in this group, so at
    // most one is answered before the one with the long description turns up.
    while (app.WaitFor("LearningCard/Term")->property("text").toString() != "Begriff 1")
        app.Answer(true);

    app.Tap("LearningCard/Front");
    app.Advance(0.5);
    auto* description = app.Get<Platform::ScrollRect>("LearningCard/Description");
    // 1 is the top of the text, and scrolling down lowers it.
    EXPECT_DOUBLE_EQ(description->NormalizedPosition().y(), 1);
    app.Wheel(app.Reach("LearningCard/Description"), -5);
    app.Advance(0.5);
    EXPECT_LT(description->NormalizedPosition().y(), 1);
}

TEST(LearningCardsScreen, ATwinTermInAnotherChapterCountsAsLearnedAtOnce)
{
    LearningStage app;
    // One id in both chapters, as when two books of a series explain the same term.
    const QJsonArray terms{
        QJsonObject{
            {"id", "zwilling"}, {"title", "Zwilling"}, {"description", "Im ersten"}, {"chapters", QJsonArray{0}}},
        QJsonObject{
            {"id", "zwilling"}, {"title", "Zwilling"}, {"description", "Im zweiten"}, {"chapters", QJsonArray{1}}},
        QJsonObject{{"id", "allein"}, {"title", "Allein"}, {"description", "Nur hier"}, {"chapters", QJsonArray{1}}}};
    const QJsonObject glossary{
        {"chapters", QJsonArray{QJsonObject{{"title", "Grundlagen"}}, QJsonObject{{"title", "Vertiefung"}}}},
        {"definitions", terms}};
    Platform::WriteFileAtomically(OZEL::IO::IOConfig::GetPublicationDefinitionsFilePath("buch"),
                                  QJsonDocument(glossary).toJson());
    app.Reopen();

    app.StartLearningAllCards();
    // Chapter 1 has a single card, so this answer ends the session. The count belongs to the id,
    // so chapter 2 then has one known term beside "Allein", which was never learned.
    EXPECT_EQ(app.Answer(true), "Zwilling");
    app.Tap(Text("Weiter"));
    app.Tap(Text("Kapitel 2"));
    app.WaitFor(Text("1-mal gewusst", "LearningMode"));
    EXPECT_TRUE(app.Sees(Text("Noch nie gelernt", "LearningMode"))) << "Allein";
}

TEST(LearningCardsScreen, ASessionWhoseChapterIsGoneCountsItsResultOverTheCardsPlayed)
{
    LearningStage app;
    app.StartLearningAllCards();
    app.Answer(false);
    app.Tap("QuitButton");
    app.Tap(Text("Weiter"));
    // As if an update had taken the chapter away, while its terms stayed.
    Platform::Preferences::Current().SetInt("buch_LastSortingModeChapters", 7);
    app.Reopen();

    // Chapter index 7 does not exist, yet the session goes on with the stored open cards. Two
    // misses and 13 cards not played rule out the praise.
    app.Tap("ContinueButton");
    app.Answer(false);
    app.Tap("QuitButton");
    app.WaitFor("PopUp");
    app.Advance(1);
    EXPECT_FALSE(app.Sees(Text("Ausgezeichnet", "PopUp"))) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(app.Sees(Text("Einige Karten hast du noch nicht bearbeitet oder nicht gewusst.", "PopUp")))
        << app.VisibleTexts().join(" | ").toStdString();
}

TEST(LearningCardsScreen, WithoutItsPopUpServiceASessionEndsAndResetsAskNothing)
{
    LearningStage app(15, false);
    app.StartLearningAllCards();
    app.Answer(true);
    app.Tap("QuitButton");
    // No result can be shown, so quitting leads straight back to the offer, and the log names the
    // service that was not found.
    app.WaitFor(Text("Weiterlernen?"));
    EXPECT_TRUE(app.log.Contains("FeedbackPopUpsController"));

    app.Tap("NewSessionButton");
    app.Tap(Text("Kapitel 1"));
    app.Tap("Reset");
    app.Advance(1);
    // The one card known before counts as open again, without a question being asked first.
    EXPECT_TRUE(app.Sees(Text("Karten jetzt zu repetieren : 15")));
    app.PressBack();
    app.Tap("ResetAll");
    app.Advance(1);
    EXPECT_TRUE(app.Sees(Text("Welche Karten möchtest du lernen?")));
}
