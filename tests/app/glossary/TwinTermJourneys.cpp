/*
 * Gives the second book a term with the same id as one in the first book and checks that both
 * share their known count and their star. The twin is written into the served content before the
 * book is started, so that the app loads it from there. One test answers the term in one book and
 * resets it through the other; the other test stars the twin and takes the star away through the
 * first book's term. Known counts lie under one key for all books, favourites under one key per
 * book.
 */
#include "GlossaryApp.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Testing;

namespace {

/// The second book of the series explains the first book's "Zelle" once more, under the same id.
struct TwinTerms : GlossaryApp {
    // Adds the twin to the terms already in the file; without a file it starts from an empty
    // object. The title is the same in both books, so tests tell the two apart by the description.
    void PutTwin()
    {
        const QString path = app.ServedPath("publications/bio2/content/required/definitions.json");
        QJsonObject glossary = QJsonDocument::fromJson(Platform::ReadFile(path).value_or("{}")).object();
        QJsonArray terms = glossary["definitions"].toArray();
        terms.append(QJsonObject{{"id", "zelle"},
                                 {"title", "Zelle"},
                                 {"description", "Baustein der Sinnesorgane."},
                                 {"chapters", QJsonArray{0}}});
        // The array read above is a copy, so it has to be put back for the new term to be written.
        glossary["definitions"] = terms;
        Platform::WriteFileAtomically(path, QJsonDocument(glossary).toJson());
    }

    static QJsonObject StoredCounts()
    {
        return QJsonDocument::fromJson(Platform::Preferences::Current().GetString("DEFINITIONS_KNOWN_KEY").toUtf8())
            .object();
    }
};

OZEL_RUN_ON_PHONE_AND_TABLET(TwinTerms);

} // namespace

TEST_P(TwinTerms, ShareOneKnownCountAndOneResetAcrossTheBooks)
{
    PutTwin();
    StartWithBook();
    ShowScreen("Learning");
    app.Tap(Text("Die Zelle", "CardPool"));
    app.Tap("LearningMode/AllCards");
    // Goes through at most twelve cards and stops after "Zelle". The others are answered as not
    // known, so that no other count rises.
    for (int card = 0; card < 12; ++card) {
        const QString term = app.WaitFor("LearningCard/Term")->property("text").toString();
        app.Tap("LearningCard/Front");
        app.Tap(term == "Zelle" ? "KnownButton" : "NotKnownButton");
        app.Advance(0.6);
        if (term == "Zelle")
            break;
    }
    // The last card ends the session by itself; an earlier one is left with the back key.
    if (!app.Sees("PopUp"))
        app.PressBack();
    app.Tap(Text("Weiter", "PopUp"));
    app.Advance(1);
    // A session left early may be offered for continuing. Starting a new one leads back to the
    // choice of chapters.
    if (app.Sees("NewSessionButton"))
        app.Tap("NewSessionButton");
    app.Advance(1);
    ASSERT_EQ(StoredCounts()["zelle"].toInt(), 1);

    app.Tap(Text("Sinnesorgane", "CardPool"));
    // The twin in the other book counts as learned as well.
    app.WaitFor(Text("1-mal gewusst", "LearningMode"));
    // The reset is started from the second book's chapter, although the answer was given in the
    // first.
    app.Tap("LearningMode/Reset");
    app.Tap(Text("Ja", "PopUp"));
    app.Advance(1);
    EXPECT_FALSE(app.Sees(Text("1-mal gewusst", "LearningMode")));
    // A reset removes the entry altogether and does not store a 0.
    EXPECT_FALSE(StoredCounts().contains("zelle"));

    app.PressBack();
    app.Tap(Text("Die Zelle", "CardPool"));
    app.WaitFor("LearningMode/AllCards");
    app.Advance(1);
    EXPECT_FALSE(app.Sees(Text("1-mal gewusst", "LearningMode"))) << "reset in the other book as well";
}

TEST_P(TwinTerms, ShareOneStarInBothBooksAndAfterARestart)
{
    PutTwin();
    StartWithBook();
    // The second book's explanation stands in its chapter.
    app.Tap("DefinitionsScreen/ListSwitch");
    app.Advance(1);
    // Stars the second book's term, found by its own explanation.
    TapRow("Baustein der Sinnesorgane");
    app.Tap("DefinitionPage/FavoriteToggle");
    app.Advance(0.5);
    app.PressBack();
    app.WaitUntilGone("DefinitionPage");
    ShowScreen("Favorites");
    // Just the twin was starred, yet the first book's term has to be listed too.
    app.WaitFor(Text("Kleinste lebende Einheit", "FavoritesScreen/DefinitionRow"));

    // Unmarked through the first book's term, it is no favourite in either book.
    TapRow("Kleinste lebende Einheit", "FavoritesScreen");
    app.Tap("DefinitionPage/FavoriteToggle");
    app.Advance(0.5);
    app.PressBack();
    app.Advance(1);
    EXPECT_FALSE(app.Sees(Text("Baustein der Sinnesorgane", "FavoritesScreen/DefinitionRow")));
    // Starts again, so that the screen is filled from what was stored.
    StartWithBook();
    ShowScreen("Favorites");
    app.WaitFor(Text("Noch keine Favoriten", "FavoritesScreen"));
    const auto& preferences = Platform::Preferences::Current();
    // Both keys are looked at, since a star left in one book's list would bring the shared
    // favourite back.
    EXPECT_FALSE(preferences.GetString("bio1_FAVORITES").contains("zelle"));
    EXPECT_FALSE(preferences.GetString("bio2_FAVORITES").contains("zelle"));
}
