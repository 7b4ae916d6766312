/*
 * Taps faster than the cards move and checks that no answer is doubled or given to the wrong term.
 * QuickFingers measures where the card and the buttons lie, then taps those points without looking
 * for the items again, and Advance() sets how far a movement has come between two taps. It notes
 * each answer with the term seen at that moment, and the counts computed from these notes are
 * compared with the ones stored in Preferences. The tests of double taps on chapters, modes and
 * result buttons use LearningStage alone.
 */
#include "LearningStage.h"

#include "platform/storage/Preferences.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

using namespace Testing;

namespace {

/// A pupil who taps again before the card has settled, and keeps count of what they answered to the term they saw.
struct QuickFingers {
    // The card is turned to measure the answer buttons and turned back unanswered. A test
    // therefore begins with the first card facing front and all cards open.
    explicit QuickFingers(LearningStage& app) : app(app)
    {
        app.StartLearningAllCards();
        app.Advance(1);
        card = app.Reach("LearningCard");
        app.TapAt(card);
        app.Advance(0.5);
        known = app.Reach("KnownButton");
        notKnown = app.Reach("NotKnownButton");
        app.TapAt(card);
        app.Advance(0.5);
    }

    /// The term on the side of the card that faces the reader.
    QString TermSeen() const
    {
        const char* label = app.Sees("LearningCard/Front") ? "LearningCard/Term" : "LearningCard/BackTitle";
        return app.Items(label).value(0)->property("text").toString();
    }

    void Answer(bool isKnown)
    {
        // Noted before the tap, since the tap may already bring the next term.
        answers[TermSeen()].push_back(isKnown);
        app.TapAt(isKnown ? known : notKnown);
    }

    /// What the reader said to each term, as its count must now read: 1, 2 ... for known in a row, 0 after a miss.
    std::map<QString, int> ExpectedCounts() const
    {
        std::map<QString, int> counts;
        for (const auto& [title, given] : answers) {
            // Answers known, known, missed, known give 1, 2, 0, 1. Starting at -1 needs the max:
            // the first known answer has to give 1, not 0.
            int count = -1;
            for (const bool isKnown : given)
                count = isKnown ? std::max(count, 0) + 1 : 0;
            // Stored counts are keyed by id, so the title "Begriff 3" becomes "term-3". It works
            // on a copy because replace() changes its string and map keys are const.
            counts[QString(title).replace("Begriff ", "term-")] = count;
        }
        return counts;
    }

    // Read from Preferences and not from the term objects, so that an answer counts when it was
    // saved. A term answered by mistake shows up as an extra entry.
    static std::map<QString, int> StoredCounts()
    {
        std::map<QString, int> counts;
        const QJsonObject stored =
            QJsonDocument::fromJson(Platform::Preferences::Current().GetString("DEFINITIONS_KNOWN_KEY").toUtf8())
                .object();
        for (auto entry = stored.begin(); entry != stored.end(); ++entry)
            counts[entry.key()] = entry->toInt();
        return counts;
    }

    LearningStage& app;
    QPointF card;
    QPointF known;
    QPointF notKnown;
    std::map<QString, std::vector<bool>> answers;
};

} // namespace

TEST(LearningQuickFingers, ATapWhileTheCardTurnsAwayCannotAnswerForTheNextTerm)
{
    LearningStage app;
    QuickFingers pupil(app);
    for (int round = 0; round < 4; ++round) {
        app.TapAt(pupil.card);
        app.Advance(0.5);
        pupil.Answer(round % 2 == 0);
        // Within a fifth of a second, while the card still turns back.
        app.Advance(0.1);
        app.TapAt(pupil.card);
        app.Advance(0.6);
        // The early tap may have turned the next card or done nothing. If it did turn it, the
        // pupil answers the term now in view; either way the stored counts have to match the
        // notes.
        if (app.Sees("KnownButton"))
            pupil.Answer(true);
        app.Advance(0.6);
    }
    EXPECT_EQ(QuickFingers::StoredCounts(), pupil.ExpectedCounts());
    EXPECT_FALSE(app.Items("LearningCard/Term").value(0)->property("text").toString().isEmpty());
}

TEST(LearningQuickFingers, TwoTapsOnGewusstAnswerOnce)
{
    LearningStage app;
    QuickFingers pupil(app);
    for (int round = 0; round < 3; ++round) {
        app.TapAt(pupil.card);
        app.Advance(0.5);
        pupil.Answer(true);
        // No Advance() comes between the two taps, so the second follows before the card has had
        // time to move on. Three rounds must leave 12 of 15 cards.
        app.TapAt(pupil.known);
        app.Advance(0.6);
    }
    EXPECT_EQ(QuickFingers::StoredCounts(), pupil.ExpectedCounts());
    EXPECT_TRUE(app.Sees(Text("noch 12 Karten")));
}

TEST(LearningQuickFingers, GewusstAndNichtGewusstInOneFrameAnswerOnceWithTheFirst)
{
    LearningStage app;
    QuickFingers pupil(app);
    for (int round = 0; round < 3; ++round) {
        app.TapAt(pupil.card);
        app.Advance(0.5);
        // Round 1 misses first and then taps known, the others the reverse, so both orders are
        // tried. A missed card leaves the session too, hence 12.
        pupil.Answer(round != 1);
        app.TapAt(round != 1 ? pupil.notKnown : pupil.known);
        app.Advance(0.6);
    }
    EXPECT_EQ(QuickFingers::StoredCounts(), pupil.ExpectedCounts());
    EXPECT_TRUE(app.Sees(Text("noch 12 Karten")));
}

TEST(LearningQuickFingers, TheBackKeyWhileTheCardTurnsEndsWithTheAnswersGivenAndTheSecondClosesTheResult)
{
    LearningStage app;
    QuickFingers pupil(app);
    app.TapAt(pupil.card);
    app.Advance(0.5);
    pupil.Answer(true);
    app.Advance(0.1);
    app.PressBack();
    app.TapAt(pupil.card);
    app.Advance(0.05);
    // The first press ended the session and this one closes the result, so neither pop-up nor card
    // is left.
    app.PressBack();
    app.Advance(1);
    EXPECT_FALSE(app.Sees("PopUp")) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(app.Sees(Text("Weiterlernen?"))) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_EQ(QuickFingers::StoredCounts(), pupil.ExpectedCounts());

    app.Tap("ContinueButton");
    app.WaitFor(Text("noch 14 Karten"));
    EXPECT_NE(app.WaitFor("LearningCard/Term")->property("text").toString(), pupil.answers.begin()->first);
}

TEST(LearningQuickFingers, ADoubleTapOnAChapterOpensItsModesAndStartsNoSession)
{
    LearningStage app;
    const QPointF chapter = app.Reach(Text("Kapitel 1"));
    // The gaps let the second tap land at different stages of the change to the next screen, where
    // something else may lie under the finger.
    for (const double wait : {0.05, 0.1, 0.2}) {
        app.TapAt(chapter);
        app.Advance(wait);
        app.TapAt(chapter);
        app.Advance(1);
        EXPECT_FALSE(app.Sees("LearningCard")) << wait;
        EXPECT_TRUE(app.Sees("AllCards")) << wait;
        app.PressBack();
        app.WaitFor(Text("Welche Karten möchtest du lernen?"));
        app.Advance(1);
    }
}

TEST(LearningQuickFingers, APhoneTurnedWhileTheCardTurnsShowsTheWholeBackAndTakesTheAnswerThere)
{
    LearningStage app;
    QuickFingers pupil(app);
    const auto bounds = [&](const QString& path) {
        const QQuickItem* item = app.WaitFor(path);
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const QSize upright = app.device.ScreenSize();
    for (const QSize size : {upright.transposed(), upright}) {
        app.TapAt(pupil.card);
        app.Advance(0.1);
        app.device.SetScreenSize(size);
        // The window may follow the device with a delay, so the test goes on when both have the
        // same orientation.
        ASSERT_TRUE(app.StepUntil(
            [&] { return (app.Window().width() > app.Window().height()) == (size.width() > size.height()); }, 5));
        app.Advance(1);
        // The back below the bar and above the answers, tall enough for a short text to need no scrolling.
        const QRectF card = bounds("LearningCard");
        EXPECT_GE(card.top(), bounds("CardsLeft").bottom()) << size.width();
        EXPECT_LE(card.bottom(), bounds("KnownButton").top()) << size.width();
        // The first term's description is long, and scrolls.
        if (pupil.TermSeen() != "Begriff 1") {
            EXPECT_GE(card.height(), app.WaitFor("LearningCard")->property("contentHeight").toReal()) << size.width();
        }
        // Turning the phone moves the buttons, so the points measured before no longer hold; the
        // card's own is renewed after the next card has come.
        pupil.known = app.Reach("KnownButton");
        pupil.notKnown = app.Reach("NotKnownButton");
        pupil.Answer(true);
        app.Advance(1);
        pupil.card = app.Reach("LearningCard");
    }
    EXPECT_EQ(QuickFingers::StoredCounts(), pupil.ExpectedCounts());
    EXPECT_TRUE(app.Sees(Text("noch 13 Karten")));
}

TEST(LearningQuickFingers, ADoubleTapOnAWayToLearnOrOnContinueStartsOneSessionWithItsFirstCardUnturned)
{
    for (const double wait : {0.05, 0.1, 0.2}) {
        // A new stage for each gap starts with 15 open cards; the one answered before Reopen()
        // leaves 14 to continue with.
        LearningStage app;
        const auto tapTwice = [&](const char* name) {
            const QPointF place = app.Reach(name);
            app.TapAt(place);
            app.Advance(wait);
            app.TapAt(place);
            app.Advance(1);
        };
        app.Tap(Text("Kapitel 1"));
        tapTwice("AllCards");
        EXPECT_TRUE(app.Sees("LearningCard/Front")) << wait;
        EXPECT_TRUE(app.Sees(Text("noch 15 Karten"))) << wait;

        app.Answer(true);
        app.Advance(1);
        app.Reopen();
        tapTwice("ContinueButton");
        EXPECT_TRUE(app.Sees("LearningCard/Front")) << wait;
        EXPECT_TRUE(app.Sees(Text("noch 14 Karten"))) << wait;
    }
}

TEST(LearningQuickFingers, ADoubleTapOnWeiterUnderTheResultLeavesTheSessionAndChoosesNothingBelow)
{
    for (const double wait : {0.05, 0.2}) {
        // Two terms, so the second answer ends the session and brings the result by itself.
        LearningStage app(2);
        app.StartLearningAllCards();
        app.Answer(true);
        app.Advance(1);
        app.Answer(false);
        const QPointF weiter = app.Reach(Text("Weiter", "PopUp"));
        app.TapAt(weiter);
        app.Advance(wait);
        app.TapAt(weiter);
        app.Advance(1.5);
        EXPECT_TRUE(app.Sees(Text("Welche Karten möchtest du lernen?"))) << wait;
        EXPECT_FALSE(app.Sees("AllCards") || app.Sees("LearningCard") || app.Sees("PopUp")) << wait;
    }
}
