/*
 * Checks learning sessions when the book's content has changed under them, or when terms share
 * chapters or ids. The helpers write a whole glossary file and read back two stored values, the
 * ids still open and the known counts. A test puts a glossary, reopens the app so that it is read,
 * and then answers cards, comparing the announced number of cards with those asked. Sessions have
 * to go by term id: vanished terms drop out, and a term found twice is one card.
 */
#include "LearningStage.h"

#include "app/content/io/IOConfig.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

using namespace Testing;

namespace {

// Title and description are built from the id, so a card's title tells which term was asked: "neu"
// is shown as "Begriff neu".
QJsonObject Term(const QString& id, const QJsonArray& chapters)
{
    return {{"id", id}, {"title", "Begriff " + id}, {"description", "Erklärung " + id}, {"chapters", chapters}};
}

/// The book as an update leaves it: these terms, in chapters of these titles.
void PutGlossary(const QJsonArray& terms, const QStringList& chapterTitles = {"Grundlagen", "Vertiefung"})
{
    // A term refers to its chapters by their position in this list: 0 is the first title, 1 the
    // second.
    QJsonArray chapters;
    for (const QString& title : chapterTitles)
        chapters.append(QJsonObject{{"title", title}});
    // Replaces the whole file, so terms not passed in are gone. The tests reopen the app
    // afterwards to have it read.
    Platform::WriteFileAtomically(OZEL::IO::IOConfig::GetPublicationDefinitionsFilePath("buch"),
                                  QJsonDocument(QJsonObject{{"chapters", chapters}, {"definitions", terms}}).toJson());
}

// Gives the ids in their stored order, and an empty list if nothing is stored.
QStringList OpenIds()
{
    QStringList ids;
    for (const auto& id :
         QJsonDocument::fromJson(Platform::Preferences::Current().GetString("buch_DefinitionsToLearn").toUtf8())
             .array())
        ids.append(id.toString());
    return ids;
}

QJsonObject StoredCounts()
{
    return QJsonDocument::fromJson(Platform::Preferences::Current().GetString("DEFINITIONS_KNOWN_KEY").toUtf8())
        .object();
}

} // namespace

TEST(ASessionOverAChangedBook, GoesOnWithTheOpenCardsThatAreLeftAndCountsTheirAnswers)
{
    LearningStage app;
    app.StartLearningAllCards();
    const QString first = app.Answer(true);
    app.Advance(0.6);
    app.PressBack();
    app.Tap(Text("Weiter"));
    app.WaitFor(Text("Weiterlernen?"));
    // Read before the book changes, since the new glossary is built from ids that are really open.
    const QStringList open = OpenIds();
    ASSERT_EQ(open.size(), 14);

    // The update renames the chapter and keeps two of the open terms and the answered one.
    const QString answered = QString(first).replace("Begriff ", "term-");
    // The stage's titles map to ids by their number, "Begriff 7" to "term-7". Three terms stay in
    // the book, but one of them is already answered, so two cards are left to ask.
    PutGlossary({Term(answered, {0}), Term(open[0], {0}), Term(open[1], {0})}, {"Neue Grundlagen"});
    app.Reopen();
    app.Tap("ContinueButton");
    app.WaitFor(Text("noch 2 Karten"));
    app.Answer(false);
    app.Advance(0.6);
    app.Answer(true);
    app.Advance(0.6);
    app.WaitFor("PopUp");
    const QJsonObject counts = StoredCounts();
    // The answer from before the update must still be there next to the two new ones. The card not
    // known has an entry as well, with 0.
    EXPECT_THAT(counts.keys(), testing::UnorderedElementsAre(answered, open[0], open[1]));
    EXPECT_EQ(counts[answered].toInt(), 1);
    EXPECT_EQ(counts[open[0]].toInt() + counts[open[1]].toInt(), 1) << "one known, one not";
    app.Tap(Text("Weiter"));
    app.Advance(1);
    EXPECT_FALSE(app.Sees(Text("Weiterlernen?")));
}

TEST(ASessionOverAChangedBook, WhoseOpenTermsAreAllGoneIsNotOfferedAgain)
{
    LearningStage app;
    app.StartLearningAllCards();
    app.Answer(true);
    app.Advance(0.6);
    app.PressBack();
    app.Tap(Text("Weiter"));
    app.WaitFor(Text("Weiterlernen?"));

    // The one term left has a new id, so none of the open ids can be found any more.
    PutGlossary({Term("neu", {0})});
    app.Reopen();
    app.Advance(1);
    EXPECT_FALSE(app.Sees(Text("Weiterlernen?")));
    EXPECT_TRUE(app.Sees(Text("Kapitel 1")));
}

TEST(ASessionByTheLearningSystem, ContinuesATermOfTwoChaptersAsOneCard)
{
    LearningStage app;
    // The first chapter holds "beide" and "erstes", so a session over it has two cards; "zweites"
    // belongs to the second chapter alone.
    PutGlossary({Term("beide", {0, 1}), Term("erstes", {0}), Term("zweites", {1})});
    app.Reopen();
    app.Tap(Text("Kapitel 1"));
    app.Tap("LearningSystem");
    app.WaitFor(Text("noch 2 Karten"));
    // Quits without an answer, so both cards stay open.
    app.Tap("QuitButton");
    app.WaitFor(Text("Weiterlernen?"));
    ASSERT_EQ(OpenIds().size(), 2);

    app.Tap("ContinueButton");
    app.WaitFor("LearningCard/Term");
    app.Advance(1);
    // Counted once per chapter, "beide" would make this 3.
    EXPECT_TRUE(app.Sees(Text("noch 2 Karten"))) << app.VisibleTexts().join(" | ").toStdString();
    QStringList asked;
    // Allows one card more than expected, so that a repeated card shows up in the list; the popup
    // at the end of the session stops the loop earlier.
    for (int card = 0; card < 3 && !app.Sees("PopUp"); ++card) {
        asked.append(app.Answer(true));
        app.Advance(0.6);
    }
    asked.sort();
    EXPECT_EQ(asked, (QStringList{"Begriff beide", "Begriff erstes"}));
    EXPECT_EQ(StoredCounts(), (QJsonObject{{"beide", 1}, {"erstes", 1}}))
        << StoredCounts().keys().join(", ").toStdString();
}

TEST(ASessionOverTwinTerms, AsksEachTermOnceAndContinuesWithoutTheAnsweredTwin)
{
    LearningStage app;
    // One id in both chapters, as when two books of a series explain the same term.
    PutGlossary({Term("zwilling", {0}), Term("zwilling", {1}), Term("allein", {1})});
    app.Reopen();
    app.Tap("AllChapters");
    app.Tap("AllCards");
    app.WaitFor("LearningCard/Term");
    app.Advance(1);
    // Three entries but two ids, hence two cards.
    EXPECT_TRUE(app.Sees(Text("noch 2 Karten"))) << app.VisibleTexts().join(" | ").toStdString();
    // Answers cards until the twin has had its turn. "Begriff allein" may come before it or still
    // be open afterwards, so both courses are handled below.
    while (app.Answer(true) != "Begriff zwilling")
        app.Advance(0.6);
    app.Advance(0.6);
    // If the twin was the last card, the session has ended by itself and there is nothing to quit.
    if (!app.Sees("PopUp"))
        app.Tap("QuitButton");
    app.Tap(Text("Weiter"));
    app.Advance(1);
    // One answer counts once, although two entries carry the id.
    EXPECT_EQ(StoredCounts()["zwilling"].toInt(), 1);
    EXPECT_FALSE(OpenIds().contains("zwilling")) << OpenIds().join(", ").toStdString();

    // Offered only if "allein" was not asked yet. It must then be the one card left, without the
    // twin's second entry.
    if (app.Sees("ContinueButton")) {
        app.Tap("ContinueButton");
        app.WaitFor("LearningCard/Term");
        app.Advance(1);
        EXPECT_TRUE(app.Sees(Text("noch 1 Karte"))) << app.VisibleTexts().join(" | ").toStdString();
        EXPECT_EQ(app.Answer(false), "Begriff allein");
    }
}
