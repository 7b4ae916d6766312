/*
 * Drives the app through the glossary, favourites and learning screens and checks that the
 * learning cards follow changes made while their screen lay open in the background. The helpers
 * build on the shared glossary fixture and are chained by the tests: change a term or a star, show
 * the learning screen again, compare the number on the all-cards button. Known counts are read
 * from the stored preferences, so they are checked as saved and not just as shown. Each test loads
 * the book first, because the helpers work on its lists.
 */
#include "GlossaryApp.h"
#include "platform/storage/Preferences.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Testing;

namespace {

struct OwnTermsToLearn : GlossaryApp {
    // Needs the glossary list in front, since it begins with that screen's add button. The
    // description is the same for each term, so tests tell own terms apart by title. It returns
    // once the editor is gone, so that the caller's next tap cannot land on a closing screen.
    void AddOwnTerm(const QString& title)
    {
        app.Tap("DefinitionsScreen/AddDefinitionButton");
        app.Tap("AddDefinitionScreen/TitleField");
        app.Type(title);
        app.Tap("AddDefinitionScreen/DescriptionField");
        app.Type("Erklärt von mir.");
        app.Tap("AddDefinitionScreen/SaveButton");
        app.WaitUntilGone("AddDefinitionScreen");
        app.Advance(1);
    }

    // Taps the pool entry without looking first, so the card pool must be in front. That holds on
    // a first visit, and again after own terms have changed, since a changed choice leads back to
    // the pool.
    void OpenOwnTermsToLearn()
    {
        ShowScreen("Learning");
        app.Tap("CardPool/OwnTerms");
        app.WaitFor("LearningMode/AllCards");
        app.Advance(1);
    }

    // Flips the star and does not set it: a second call for the same row takes the star away
    // again. The screen decides in which list the row is looked up.
    void ToggleStarOf(const QString& row, const QString& screen = "DefinitionsScreen")
    {
        TapRow(row, screen);
        app.Tap("DefinitionPage/FavoriteToggle");
        app.Advance(0.5);
        app.PressBack();
        app.WaitUntilGone("DefinitionPage");
    }

    /// A changed choice of cards leads back to the card pool.
    void OpenFavouritesToLearn()
    {
        // The learning screen may come back as the pool or still as the mode screen. It gets a
        // second to settle before the look, because the pool entry can be tapped only in the first
        // case.
        ShowScreen("Learning");
        app.Advance(1);
        if (!app.Sees("LearningMode/AllCards"))
            app.Tap("CardPool/Favorites");
        app.WaitFor("LearningMode/AllCards");
        app.Advance(1);
    }

    // Maps term ids to how often they were known. A missing or unreadable value gives an empty
    // object and no error.
    static QJsonObject StoredCounts()
    {
        return QJsonDocument::fromJson(Platform::Preferences::Current().GetString("DEFINITIONS_KNOWN_KEY").toUtf8())
            .object();
    }
};

OZEL_RUN_ON_PHONE_AND_TABLET(OwnTermsToLearn);

} // namespace

TEST_P(OwnTermsToLearn, TheLearningCardsCountOwnTermsAddedEditedAndDeletedMeanwhile)
{
    StartWithBook();
    AddOwnTerm("Osmose");
    OpenOwnTermsToLearn();
    EXPECT_TRUE(app.Sees(Text("1", "LearningMode/AllCards")));

    // The mode screen stays open behind the glossary while a second term comes and the first is renamed.
    ShowScreen("Glossary");
    AddOwnTerm("Diffusion");
    TapRow("Osmose");
    app.Tap("DefinitionPage/EditButton");
    app.Tap("AddDefinitionScreen/TitleField");
    // Typing adds to the title already in the field, so "Osmose" becomes "Osmose der Zelle".
    app.Type(" der Zelle");
    app.Tap("AddDefinitionScreen/SaveButton");
    app.WaitUntilGone("AddDefinitionScreen");
    // Saving an edit leads back to the term's page, which has to be closed as well before the list
    // is in front.
    app.PressBack();
    app.WaitUntilGone("DefinitionPage");
    OpenOwnTermsToLearn();
    EXPECT_TRUE(app.Sees(Text("2", "LearningMode/AllCards"))) << app.VisibleTexts().join(" | ").toStdString();

    app.Tap("LearningMode/AllCards");
    // The order of the cards is left open: titles are collected as they come and sorted before the
    // comparison. The first card is answered as known and the second as not known, whichever term
    // each one shows.
    QStringList asked;
    for (int card = 0; card < 2; ++card) {
        asked << app.WaitFor("LearningCard/Term")->property("text").toString();
        app.Tap("LearningCard/Front");
        app.Tap(card == 0 ? "KnownButton" : "NotKnownButton");
        app.Advance(0.6);
    }
    asked.sort();
    EXPECT_EQ(asked, (QStringList{"Diffusion", "Osmose der Zelle"}));
    app.Tap(Text("Weiter", "PopUp"));
    app.Advance(1);
    const QJsonObject counts = StoredCounts();
    // Must hold before the next check, which reads a second entry through the iterator. An answer
    // of not known leaves an entry too, with 0, so the two counts add up to 1 + 0 = 1.
    ASSERT_EQ(counts.size(), 2);
    EXPECT_EQ(counts.begin()->toInt() + (counts.begin() + 1)->toInt(), 1);

    // Deleted while the mode screen is open behind the glossary, it is gone from the cards as well.
    app.Tap("CardPool/OwnTerms");
    app.WaitFor("LearningMode/AllCards");
    ShowScreen("Glossary");
    TapRow("Diffusion");
    app.Tap("DefinitionPage/EditButton");
    app.Tap("AddDefinitionScreen/DeleteButton");
    app.Tap(Text("Ja", "PopUp"));
    app.WaitUntilGone("DefinitionPage");
    OpenOwnTermsToLearn();
    EXPECT_TRUE(app.Sees(Text("1", "LearningMode/AllCards"))) << app.VisibleTexts().join(" | ").toStdString();
    app.Tap("LearningMode/AllCards");
    EXPECT_EQ(app.WaitFor("LearningCard/Term")->property("text").toString(), "Osmose der Zelle");
}

TEST_P(OwnTermsToLearn, TheFavouritesToLearnFollowTheStarsSetAndTakenMeanwhile)
{
    StartWithBook();
    ShowScreen("Learning");
    app.Tap("CardPool/Favorites");
    app.WaitFor(Text("Keine Karten"));

    // The empty favourites stay open behind the glossary while two stars come.
    ShowScreen("Glossary");
    // Rows are found by their explanation; the second one belongs to the term "Zellwand", which
    // the last check of this test expects.
    for (const char* row : {"Kleinste lebende Einheit", "Feste Hülle aus Zellulose"})
        ToggleStarOf(row);
    OpenFavouritesToLearn();
    EXPECT_TRUE(app.Sees(Text("2", "LearningMode/AllCards"))) << app.VisibleTexts().join(" | ").toStdString();

    // One star goes while the modes are open behind the favourites screen.
    ShowScreen("Favorites");
    // The star is already set, so this takes it away and leaves 2 - 1 = 1 card.
    ToggleStarOf("Kleinste lebende Einheit", "FavoritesScreen");
    OpenFavouritesToLearn();
    EXPECT_TRUE(app.Sees(Text("1", "LearningMode/AllCards"))) << app.VisibleTexts().join(" | ").toStdString();
    app.Tap("LearningMode/AllCards");
    EXPECT_EQ(app.WaitFor("LearningCard/Term")->property("text").toString(), "Zellwand");
}

TEST_P(OwnTermsToLearn, AVeryLongOwnTermStandsWholeOnItsCardAboveTheHintToTurn)
{
    const QString title = "Die Wanderung von Wassermolekülen durch eine halbdurchlässige Membran, vom Ort niedriger "
                          "zum Ort hoher Konzentration";
    StartWithBook();
    AddOwnTerm(title);
    OpenOwnTermsToLearn();
    app.Tap("LearningMode/AllCards");
    app.Advance(1);
    // Gives the bounds in scene coordinates, so that items with different parents can be compared.
    const auto bounds = [&](const Target& target) {
        const QQuickItem* item = app.WaitFor(target);
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    app.Screenshot("learning-long-term");
    const QQuickItem* term = app.WaitFor("LearningCard/Term");
    EXPECT_FALSE(term->property("truncated").toBool());
    // Text that runs past its item without being cut is not reported as truncated, so the height
    // is compared as well.
    EXPECT_LE(term->property("contentHeight").toReal(), term->height());
    // Scene y grows downwards: a bottom edge no greater than the hint's top edge means that the
    // term ends above it.
    EXPECT_LE(bounds("LearningCard/Term").bottom(), bounds(Text("Tippe auf die Karte", "LearningCard")).top());
    EXPECT_GE(bounds("LearningCard/Term").top(), bounds("LearningCard").top());
}
