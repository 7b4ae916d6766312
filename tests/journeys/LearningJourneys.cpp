/*
 * Learns glossary terms with cards, from the choice of a pool through the session to the result,
 * and again after a restart. Most journeys swap in a small glossary with a known learning state,
 * so that the numbers on the screen can be worked out beforehand. A second call of Start() on the
 * same journey is the restart: what the app shows afterwards must come from what it has stored.
 * The last two journeys measure where the card and its buttons stand on a notched phone and in
 * landscape.
 */
#include "app/content/state/AppValues.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMapping.h"
#include "platform/storage/Preferences.h"
#include "support/app/BookSteps.h"
#include "support/app/CatalogueSteps.h"
#include "support/app/ShellSteps.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

using namespace Testing;
using Platform::Json;

namespace {

// Fifteen terms of one chapter: ten never learned, four known once and one known twice.
constexpr int TERMS = 15;

// Pads the number to two digits: 1 gives "wetter-01" and 15 gives "wetter-15". The glossary and
// the learning state both build their ids here, so they match.
QString TermId(int number)
{
    return QString("wetter-%1").arg(number, 2, 10, QChar('0'));
}

// Builds the content of a definitions.json. Each term names its chapters by index, and the 0
// points at the single entry in "chapters".
Json WeatherGlossary()
{
    static const char* titles[TERMS] = {"Atmosphäre",   "Barometer", "Front",      "Hagel",    "Isobare",
                                        "Jetstream",    "Klima",     "Luftdruck",  "Monsun",   "Nebel",
                                        "Niederschlag", "Passat",    "Regenbogen", "Taupunkt", "Zyklone"};
    Json terms = Json::array();
    for (int number = 1; number <= TERMS; ++number) {
        terms.push_back({{"id", TermId(number).toStdString()},
                         {"title", titles[number - 1]},
                         {"description", "Was man über " + std::string(titles[number - 1]) + " wissen sollte."},
                         {"chapters", {0}}});
    }
    // The extra braces around the title make "chapters" an array with one object; with one pair
    // fewer it would be the object itself.
    return {{"chapters", {{{"title", "Wetter und Klima"}}}}, {"definitions", terms}};
}

/// After a restart the catalogue opens the book that was open last.
void WaitForTheLastBook(Journey& app)
{
    namespace AppValues = OZEL::Meta::AppValues;
    // Throws because a failed ASSERT would leave just this helper, and the test would go on
    // without an open book.
    if (!app.StepUntil([] { return AppValues::CurrentAppMode() == AppValues::AppMode::BookContent; }, 60))
        throw std::runtime_error("The last book did not open");
    app.WaitUntilGone("BookLoadingPanel");
}

// Call PutWeatherGlossary() before the app starts, then DownloadAndLearn() for the first run and
// LearnInTheLastBook() after a restart, when the book opens without the catalogue.
struct LearningJourney : OnPhoneAndTablet {
    /// The single book of the sample, with a glossary of fifteen terms in place of its own.
    void PutWeatherGlossary()
    {
        // Replaces the file on the server, so it has to happen before the book is downloaded.
        Platform::WriteFileAtomically(app.ServedPath("publications/geo/content/required/definitions.json"),
                                      QByteArray::fromStdString(WeatherGlossary().dump()));
        // Terms 1 to 10 are left out, which stands for never learned. Terms 11 to 14 get a 1 and
        // term 15 gets a 2.
        QJsonObject known;
        for (int number = 11; number <= TERMS; ++number)
            known.insert(TermId(number), number == TERMS ? 2 : 1);
        // Stored as one compact string that begins with {"wetter-11":1 and ends with
        // "wetter-15":2}.
        Platform::Preferences::Current().SetString("DEFINITIONS_KNOWN_KEY",
                                                   QJsonDocument(known).toJson(QJsonDocument::Compact));
    }

    void DownloadAndLearn(const QString& book)
    {
        WaitForCatalogue(app, book);
        DownloadAndOpen(app, book);
        ChooseBookScreen(app, "LearningButton");
    }

    // For use after a restart. It lands on the question whether to continue if a session was left
    // unfinished, otherwise on the choice of cards.
    void LearnInTheLastBook()
    {
        WaitForTheLastBook(app);
        ChooseBookScreen(app, "LearningButton");
    }

    QString CardOnShow() { return app.WaitFor("LearningCard/Term")->property("text").toString(); }

    /// Turns the card, answers, and tells which term it was.
    QString Answer(bool known)
    {
        // Read before answering, because the answer brings up the next card. The buttons to answer
        // with are there only once the card is turned.
        const QString term = CardOnShow();
        app.Tap("LearningCard/Front");
        app.Tap(known ? "KnownButton" : "NotKnownButton");
        // Gives the next card time to take its place; otherwise the following call could read the
        // old term again.
        app.Advance(0.5);
        return term;
    }
};

OZEL_RUN_ON_EVERY_SCREEN(LearningJourney);

} // namespace

TEST_P(LearningJourney, TenOfThirteenDueCardsAreLearnedAndTheLastThreeWaitUntilAfterARestart)
{
    PutWeatherGlossary();
    app.Start();
    DownloadAndLearn("geo");
    app.WaitFor(Text("Welche Karten möchtest du lernen?"));
    app.Advance(1);
    app.Screenshot("learning-card-pool");

    app.Tap(Text("Kapitel 1"));
    app.WaitFor(Text("Karten jetzt zu repetieren : 13"));
    for (const char* shown : {"Noch nie gelernt", "1-mal gewusst", "2-mal gewusst", "Alle Karten"})
        EXPECT_TRUE(app.Sees(Text(shown, "LearningMode"))) << shown;
    // Counts all fifteen terms, whereas the learning system above offers just the 13 that are due.
    EXPECT_TRUE(app.Sees(Text("15", "LearningMode/AllCards")));
    app.Advance(1);
    app.Screenshot("learning-modes");

    app.Tap("LearningSystem");
    app.WaitFor(Text("Kapitel 1 (Nach Lernsystem Lernen)"));
    EXPECT_TRUE(app.Sees(Text("noch 13 Karten")));
    EXPECT_FALSE(app.Sees("KnownButton"));
    app.Advance(1);
    app.Screenshot("learning-card-front");
    app.Tap("LearningCard/Front");
    // Short enough to catch the card in the middle of its turn.
    app.Advance(0.12);
    app.Screenshot("learning-card-turning");
    app.Advance(0.5);
    EXPECT_TRUE(app.Sees(Text("Was man über", "LearningCard/Back")));
    EXPECT_TRUE(app.Sees("KnownButton"));
    app.Screenshot("learning-card-back");
    // A tap on the back turns the card to its front again, which is where Answer() expects it.
    app.Tap("LearningCard/Back");
    app.WaitUntilGone("KnownButton");

    QStringList answered;
    // The first seven answers are "known" and the last three are not. Ten of 13 cards are then
    // done, which leaves the 3 checked below and gives the result "10 bearbeitet, 7 gewusst".
    for (int answer = 0; answer < 10; ++answer)
        answered << Answer(answer < 7);
    EXPECT_TRUE(app.Sees(Text("noch 3 Karten")));
    app.Tap("QuitButton");
    app.WaitFor(Text("Sehr gut! Du hast 10 Karten bearbeitet und 7 davon gewusst."));
    EXPECT_TRUE(app.Sees(Text("Einige Karten hast du noch nicht bearbeitet oder nicht gewusst.")));
    app.Advance(1);
    app.Screenshot("learning-result");
    app.Tap(Text("Weiter"));
    app.WaitFor(Text("Weiterlernen?"));
    app.Advance(1);
    app.Screenshot("learning-continue");

    // The restart comes while the session is unfinished, so the three remaining cards must come
    // out of storage.
    app.Start();
    LearnInTheLastBook();
    app.Tap("ContinueButton");
    app.WaitFor(Text("noch 3 Karten"));
    QStringList continued;
    for (int answer = 0; answer < 3; ++answer)
        continued << Answer(true);
    EXPECT_EQ(continued.size(), 3);
    // None of the ten cards answered before the restart may come up again.
    for (const QString& term : continued)
        EXPECT_FALSE(answered.contains(term)) << term.toStdString();
    // Three were not known in the first part, so they are still in the second box.
    app.WaitFor(Text("Du hast 3 Karten bearbeitet. Bleib dran!"));
    app.Advance(1);
    EXPECT_TRUE(app.Sees(Text("Einige Karten hast du noch nicht gewusst.")));
    app.Screenshot("learning-finished");
    app.Tap(Text("Weiter"));
    app.WaitFor(Text("Welche Karten möchtest du lernen?"));
}

TEST_P(LearningJourney, AResetMakesTheCardsNeverLearnedAtOnceAndAfterARestart)
{
    PutWeatherGlossary();
    app.Start();
    DownloadAndLearn("geo");
    // No term has been made a favourite, so this pool is empty and shows its notice.
    app.Tap("CardPool/Favorites");
    app.WaitFor(Text("Keine Karten"));
    app.Advance(1);
    app.Screenshot("learning-no-cards");
    app.PressBack();
    app.Tap(Text("Kapitel 1"));
    app.Tap("Reset");
    app.WaitFor(Text("Möchtest du den Lernstand dieser Karten zurücksetzen?"));
    app.Advance(1);
    app.Screenshot("learning-reset");
    // Declining must change nothing, so the count stays at 13.
    app.Tap(Text("Nein"));
    app.Advance(1);
    EXPECT_TRUE(app.Sees(Text("Karten jetzt zu repetieren : 13")));

    app.Tap("Reset");
    app.Tap(Text("Ja"));
    // With their learning state gone, all fifteen cards are due, also the two that were not
    // before. The row for cards known once disappears because no card belongs to it any more.
    app.WaitFor(Text("Karten jetzt zu repetieren : 15"));
    EXPECT_FALSE(app.Sees(Text("1-mal gewusst")));

    app.PressBack();
    app.Tap("ResetAll");
    app.WaitFor(Text("Möchtest du den Lernstand aller Karten zurücksetzen?"));
    app.Advance(1);
    app.Screenshot("learning-reset-all");
    app.Tap(Text("Ja"));
    app.Advance(1);

    // Shows that the reset was stored and did not just change what was on the screen.
    app.Start();
    LearnInTheLastBook();
    app.Tap(Text("Kapitel 1"));
    app.WaitFor(Text("Karten jetzt zu repetieren : 15"));
    EXPECT_TRUE(app.Sees(Text("Noch nie gelernt")));
}

TEST_P(LearningJourney, AChapterThatTheSeriesSharesIsLearnedAndContinuedAfterARestart)
{
    // Both books of the series have to be on the device before the shared chapters show. The first
    // is left for the catalogue because DownloadAndLearn() begins there.
    app.Start();
    WaitForCatalogue(app, "bio2");
    DownloadAndOpen(app, "bio2");
    ChooseFromSideMenu(app, "CatalogueEntry");
    DownloadAndLearn("bio1");
    app.WaitFor(Text("Buchübergreifende Vorkapitel"));
    EXPECT_TRUE(app.Sees(Text("Zellen und Pflanzen", "CardPool")));
    app.Advance(1);
    app.Screenshot("learning-card-pool-series");

    app.Tap(Text("Methoden"));
    app.WaitFor(Text("8", "LearningMode/AllCards"));
    app.Tap("AllCards");
    app.WaitFor(Text("Methoden (Alle Karten)"));
    EXPECT_TRUE(app.Sees(Text("noch 8 Karten")));
    // Kept for the comparison after the restart, where the session must go on with a different
    // card.
    const QString first = CardOnShow();
    Answer(true);
    Answer(false);
    app.PressBack();
    app.WaitFor(Text("Du hast 2 Karten bearbeitet. Bleib dran!"));
    app.Tap(Text("Weiter"));
    app.WaitFor(Text("Weiterlernen?"));

    app.Start();
    LearnInTheLastBook();
    // Choosing a new session and stepping back from the card pool must not discard the unfinished
    // one, so it can still be continued.
    app.Tap("NewSessionButton");
    app.WaitFor("CardPool/BackButton");
    app.PressBack();
    app.Tap("ContinueButton");
    app.WaitFor(Text("Methoden (Alle Karten)"));
    // Eight cards less the two answered before the restart, whether known or not.
    EXPECT_TRUE(app.Sees(Text("noch 6 Karten")));
    EXPECT_NE(CardOnShow(), first);
    app.Advance(1);
    app.Screenshot("learning-continued-series");

    // Another screen in between leaves the session unfinished, and the back key stays with that screen.
    ChooseBookScreen(app, "MediaButton");
    app.PressBack();
    app.WaitFor(Text("Möchtest du die App wirklich beenden?"));
    app.Tap(Text("Nein", "PopUp"));
    app.Advance(1);
    ChooseBookScreen(app, "LearningButton");
    app.WaitFor(Text("Weiterlernen?"));
}

TEST_P(LearningJourney, OnANotchedAndroid15PhoneWithABottomBarTheCardsAndTheGlossaryStayClearOfBoth)
{
    // Turns the device into such a phone before the start and returns how much height the notch
    // and the bar take up.
    const auto [notch, bar] = BecomeNotchedAndroid15Phone(app, GetParam().dpi);
    PutWeatherGlossary();
    app.Start();
    DownloadAndLearn("geo");
    // Maps to scene coordinates, so that items with different parents can be compared with each
    // other and with the screen's edges.
    const auto bounds = [&](const QString& path) {
        const QQuickItem* item = app.WaitFor(path);
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const double height = app.device.ScreenSize().height();

    app.Tap(Text("Kapitel 1"));
    app.Tap("AllCards");
    // The answer buttons appear only on a turned card, and their position is measured next.
    app.Tap("LearningCard/Front");
    app.Advance(1);
    EXPECT_GE(bounds("LearningSession/BookTitle").top(), notch);
    EXPECT_LE(bounds("KnownButton").bottom(), height - bar);
    EXPECT_LE(bounds("LearningCard").bottom(), bounds("KnownButton").top());
    app.Screenshot("learning-android15");
    app.Tap("QuitButton");
    app.Advance(1);

    ChooseBookScreen(app, "GlossaryButton");
    app.WaitFor("DefinitionsScreen/DefinitionRow");
    app.Advance(1);
    EXPECT_GE(bounds("DefinitionsScreen/ListSwitch").top(), notch);
    EXPECT_LE(bounds("DefinitionsScreen/AddDefinitionButton").bottom(), height - bar);
    EXPECT_LE(bounds("DefinitionsScreen/DefinitionsList").bottom(), height - bar);
    app.Screenshot("glossary-android15");
}

// The screen is turned while a card lies open, so the layout has to adapt a running session.
TEST_P(LearningJourney, TurnedToLandscapeTheCardStandsBetweenTheBarAndTheAnswersWithItsWholeText)
{
    PutWeatherGlossary();
    app.Start();
    DownloadAndLearn("geo");
    app.Tap(Text("Kapitel 1"));
    app.Tap("AllCards");
    app.Tap("LearningCard/Front");
    // Swaps width and height, so 400 x 800 would become 800 x 400.
    const QSize landscape = app.device.ScreenSize().transposed();
    app.device.SetScreenSize(landscape);
    // The window takes on the new size some frames later. Measuring before that would give the
    // portrait layout.
    ASSERT_TRUE(app.StepUntil([&] { return app.Window().width() == landscape.width(); }, 5));
    app.Advance(1);

    const auto bounds = [&](const Target& target) {
        const QQuickItem* item = app.WaitFor(target);
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const QRectF card = bounds("LearningCard");
    EXPECT_GE(card.top(), bounds("LearningSession/SessionBar").bottom());
    EXPECT_LE(card.bottom(), bounds("KnownButton").top());
    // The text ends with these words, so if their item ends inside the card, nothing of the
    // description is cut off at the bottom.
    EXPECT_LE(bounds(Text("wissen sollte.", "LearningCard/Description")).bottom(), card.bottom());
}
