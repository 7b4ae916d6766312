/*
 * Walks through whole uses of the glossary: searching, following links, marking favourites,
 * keeping own terms, the topic bar and the choice of list. Each test begins with StartWithBook,
 * acts through the screens, and calls it again wherever something has to outlast a restart. What
 * the screens show is checked against the stored file or preferences where both matter. Rows are
 * mostly looked up by the words of their description, which stay the same when a title is edited.
 */
#include "GlossaryApp.h"
#include "app/content/io/IOConfig.h"
#include "platform/storage/Preferences.h"

using namespace Testing;

namespace {

using Glossary = GlossaryApp;
OZEL_RUN_ON_EVERY_SCREEN(Glossary);

TEST_P(Glossary, SearchesWhateverTheLocaleAndFollowsACrossLinkAndBack)
{
    // Set before the start, so that the app comes up under it. Turkish pairs i with İ and ı with
    // I, so folding case by the locale would give other results than elsewhere.
    app.device.EditTraits().locale = QLocale("tr_TR");
    StartWithBook();
    app.Screenshot("glossary-letters");
    EXPECT_TRUE(app.Sees(Text("Äpfel", "DefinitionsScreen")));
    EXPECT_TRUE(app.Sees(Text("#", "DefinitionsScreen")) && app.Sees(Text("3D-Druck", "DefinitionsScreen")));

    app.Tap("DefinitionsScreen/SearchField");
    app.Type("UBUNG");
    app.Advance(0.5);
    app.Screenshot("glossary-search");
    EXPECT_TRUE(app.Sees(Text("Übung", "DefinitionsScreen")));
    EXPECT_FALSE(app.Sees(Text("Kleinste lebende Einheit", "DefinitionsScreen/DefinitionRow")));
    app.Type("SX");
    app.WaitFor(Text("Kein Begriff passt zu deiner Suche.", "DefinitionsScreen"));
    app.Screenshot("glossary-search-empty");
    // "UBUNG" and the added "SX" make seven characters, so seven backspaces empty the field and
    // the whole list returns.
    for (int key = 0; key < 7; ++key)
        app.PressKey(Qt::Key_Backspace);
    app.WaitFor(Text("3D-Druck", "DefinitionsScreen/DefinitionRow"));

    TapRow("Kleinste lebende Einheit");
    app.WaitFor(Text("Kleinste lebende Einheit", "DefinitionPage"));
    app.Advance(1);
    app.Screenshot("glossary-page");
    // Taps the start of the text rather than the middle of the label, which may be wider than its
    // link.
    app.TapAt(StartOf(Text("Gewebe", "FurtherLinks")));
    app.WaitFor(Text("Verband gleichartiger", "DefinitionPage"));
    app.Advance(1);
    EXPECT_FALSE(app.Sees(Text("Kleinste lebende Einheit", "DefinitionPage")));

    // The pages are stacked: the first back key returns from the linked term to the one it was
    // opened from, and the second leaves the pages for the list.
    app.PressBack();
    app.WaitFor(Text("Kleinste lebende Einheit", "DefinitionPage"));
    app.PressBack();
    app.WaitUntilGone("DefinitionPage");
    app.Advance(1);
    EXPECT_TRUE(app.Sees(Text("Kleinste lebende Einheit", "DefinitionsScreen/DefinitionRow")))
        << app.VisibleTexts().join(" | ").toStdString();
}

TEST_P(Glossary, AFavouriteStaysMarkedAfterARestart)
{
    StartWithBook();
    ShowScreen("Favorites");
    app.WaitFor(Text("Noch keine Favoriten", "FavoritesScreen"));
    app.Advance(1);
    app.Screenshot("glossary-no-favourites");
    ShowScreen("Glossary");
    TapRow("Kleinste lebende Einheit");
    app.Tap("DefinitionPage/FavoriteToggle");
    app.Advance(0.5);
    app.Screenshot("glossary-favourite");
    app.PressBack();
    app.WaitUntilGone("DefinitionPage");

    ShowScreen("Favorites");
    app.WaitFor(Text("Kleinste lebende Einheit", "FavoritesScreen/DefinitionRow"));
    app.Screenshot("glossary-favourites");
    app.Tap("FavoritesScreen/ListSwitch");
    app.WaitFor(Text("Noch keine eigenen Begriffe", "FavoritesScreen"));
    app.Advance(1);
    app.Screenshot("glossary-no-own-terms");

    StartWithBook();
    ShowScreen("Favorites");
    // The screen comes back with the list chosen before the restart, the own terms, so one tap on
    // the switch leads to the favourites.
    app.Tap("FavoritesScreen/ListSwitch");
    app.WaitFor(Text("Kleinste lebende Einheit", "FavoritesScreen/DefinitionRow"));
    EXPECT_FALSE(app.Sees(Text("Verband gleichartiger", "FavoritesScreen/DefinitionRow")));
}

// Goes through the life of one term in four starts: added to bio1, renamed and moved to bio2,
// deleted, and still gone. Each start depends on what the one before it stored, so the order of
// the parts matters.
TEST_P(Glossary, AnOwnTermIsAddedEditedMovedAndDeletedAndEachStepOutlastsARestart)
{
    StartWithBook();
    BeginOwnTerm("Osmose");
    app.Tap("AddDefinitionScreen/DescriptionField");
    app.Type("Wasser wandert durch eine <b>Membran</b>.");
    app.Advance(0.5);
    app.Screenshot("glossary-editor");
    app.Tap("AddDefinitionScreen/SaveButton");
    EXPECT_TRUE(ScrollToRow("Osmose"));
    EXPECT_EQ(StoredOwnTitles("bio1"), QStringList{"Osmose"});

    StartWithBook();
    TapRow("Wasser wandert");
    app.Tap("DefinitionPage/EditButton");
    app.Tap("AddDefinitionScreen/TitleField");
    // The tap may put the cursor anywhere in the title. The End key moves it behind "Osmose", so
    // the typed text makes "Osmose-Versuch".
    app.PressKey(Qt::Key_End);
    app.Type("-Versuch");
    app.Tap("AddDefinitionScreen/ChapterLine");
    app.Advance(0.5);
    app.Screenshot("glossary-chapters");
    app.Tap(Text("1. Sinnesorgane", "ChapterPicker"));
    app.WaitUntilGone("ChapterPicker");
    app.Tap("AddDefinitionScreen/SaveButton");
    app.WaitFor(Text("Osmose-Versuch", "DefinitionPage"));
    // The chosen chapter belongs to the other book, so the term has to leave one file and turn up
    // in the other. Checking both tells a move from a copy and from a loss.
    EXPECT_EQ(StoredOwnTitles("bio1"), QStringList{});
    EXPECT_EQ(StoredOwnTitles("bio2"), QStringList{"Osmose-Versuch"});

    StartWithBook();
    app.Tap("DefinitionsScreen/ListSwitch");
    app.WaitFor(Text("Buchübergreifende Vorkapitel", "DefinitionsScreen"));
    app.Screenshot("glossary-chapters-list");
    TapRow("Wasser wandert");
    app.Tap("DefinitionPage/EditButton");
    app.Tap("AddDefinitionScreen/DeleteButton");
    app.WaitFor(Text("löschen", "PopUp"));
    app.Advance(1);
    app.Screenshot("glossary-delete-question");
    app.Tap(Text("Ja", "PopUp"));
    app.WaitUntilGone("DefinitionPage");
    // Searching for a deleted row scrolls through all notches, so a false here covers the list
    // below as well as the part in view.
    EXPECT_FALSE(ScrollToRow("Osmose-Versuch"));
    EXPECT_EQ(StoredOwnTitles("bio2"), QStringList{});

    StartWithBook();
    EXPECT_FALSE(ScrollToRow("Wasser wandert"));
}

} // namespace

namespace {

TEST_P(Glossary, AFingerSlidingDownTheTopicBarJumpsFromLetterToLetter)
{
    StartWithBook();
    const QQuickItem* bar = app.WaitFor("DefinitionsScreen/TopicBar");
    // Both points lie 4 inside the ends of the bar, so that the press and the last move still hit
    // it.
    const QPointF top = bar->mapToScene({bar->width() / 2, 4});
    const QPointF bottom = bar->mapToScene({bar->width() / 2, bar->height() - 4});
    app.Press(top);
    // Twenty equal steps pass over the letters in between; step 20 lands exactly on bottom, where
    // the bubble must name the last letter.
    for (int step = 1; step <= 20; ++step)
        app.MoveTo(top + (bottom - top) * step / 20);
    app.Advance(0.1);
    EXPECT_TRUE(app.Sees(Text("Z", "TopicBubble")));
    app.Screenshot("glossary-topic-bar");
    app.Release();
    app.Advance(0.5);
    EXPECT_FALSE(app.Sees("TopicBubble"));
    EXPECT_TRUE(app.Sees(Text("Kleinste lebende Einheit", "DefinitionsScreen/DefinitionRow")));
    // The heading may be stuck to the top or stand in its normal place, for instance when the list
    // ends too soon to scroll it all the way up. Either shows that the list has reached the
    // letter.
    EXPECT_TRUE(app.Sees(Text("Z", "StuckTitle")) || app.Sees(Text("Z", "SectionTitle")));
}

TEST_P(Glossary, TheEditorAsksBeforeItDropsChangesAndTheBackKeyClosesThePickerFirst)
{
    StartWithBook();
    app.Tap("DefinitionsScreen/AddDefinitionButton");
    app.WaitFor(Text("Neuer Begriff", "Header"));
    EXPECT_TRUE(app.Sees(Text("1. Die Zelle", "ChapterLine")));
    app.Tap("AddDefinitionScreen/ChapterLine");
    app.WaitFor(Text("Mensch und Lebensräume", "ChapterPicker"));
    // With the picker open, the back key must close the picker alone; the title field seen
    // afterwards proves that the editor is still there.
    app.PressBack();
    app.WaitUntilGone("ChapterPicker");
    app.Advance(1);
    EXPECT_TRUE(app.Sees("AddDefinitionScreen/TitleField"));

    // Nothing typed yet: the back key leaves at once.
    app.PressBack();
    app.WaitUntilGone("AddDefinitionScreen");

    BeginOwnTerm("Diffusion");
    app.PressBack();
    app.WaitFor(Text("Möchtest du deine Änderungen speichern?", "PopUp"));
    app.Advance(1);
    app.Screenshot("glossary-save-question");
    app.Tap(Text("Verwerfen", "PopUp"));
    app.WaitUntilGone("AddDefinitionScreen");
    app.Advance(1);
    EXPECT_FALSE(ScrollToRow("Diffusion"));
    // Both the list and the file are checked, since a discarded term could be missing from one and
    // still be left in the other.
    EXPECT_EQ(StoredOwnTitles("bio1"), QStringList{});
}

TEST_P(Glossary, AnOwnTermThatCannotBeWrittenKeepsTheEditorOpenAndSaysSo)
{
    StartWithBook();
    // A file where the folder should be makes every write fail.
    QFile inTheWay(OZEL::IO::IOConfig::GetUserDefinedDefinitionsFolderPath());
    // Opening for writing creates the file at once. This has to happen before any own term is
    // saved, because a folder already standing at that path could not be opened as a file. Without
    // the obstacle the save would succeed and the rest would test nothing, hence ASSERT.
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    BeginOwnTerm("Diffusion");
    app.Tap("AddDefinitionScreen/SaveButton");
    app.WaitFor(Text("konnte nicht gespeichert werden", "PopUp"));
    app.Advance(1);
    app.Screenshot("glossary-not-saved");
    app.Tap(Text("OK", "PopUp"));
    app.Advance(1);
    // The failed save must leave the input in place. The term still counts as unsaved, so the back
    // key below brings up the question again.
    EXPECT_TRUE(app.Sees("AddDefinitionScreen/TitleField"));

    app.PressBack();
    app.Tap(Text("Verwerfen", "PopUp"));
    app.WaitUntilGone("AddDefinitionScreen");
    app.Advance(1);
    EXPECT_FALSE(ScrollToRow("Diffusion"));
}

} // namespace

namespace {

TEST_P(Glossary, TheDummyPageIsThereForDevelopersOnly)
{
    StartWithBook();
    EXPECT_TRUE(app.Items("DefinitionsScreen/DummyDefinitionButton").isEmpty());

    // The setting is changed between two starts, so that the same test sees the glossary without
    // the button and then with it.
    app.options.settings["buildMode"] = "TEST";
    StartWithBook();
    app.Screenshot("glossary-developer-button");
    app.Tap("DefinitionsScreen/DummyDefinitionButton");
    app.WaitFor(Text("Das ist nur ein Dummy", "DefinitionPage"));
    app.Advance(1);
    const int number = app.WaitFor("DefinitionPage/PageTitle")->property("text").toInt();
    // toInt gives 0 for a title that is not a number, so the lower bound also fails for any other
    // text.
    EXPECT_GE(number, 1111);
    EXPECT_LE(number, 9998);
    EXPECT_FALSE(app.Sees("DefinitionPage/EditButton"));
    app.PressBack();
    app.WaitUntilGone("DefinitionPage");
    app.Advance(1);
    EXPECT_TRUE(app.Sees(Text("3D-Druck", "DefinitionsScreen/DefinitionRow")));
}

TEST_P(Glossary, EachScreenStoresItsChoiceOfListUnderItsOwnKey)
{
    StartWithBook();
    // The fallback 0 is neither of the two modes checked here, so a key that was never written
    // cannot pass for a stored choice.
    const auto stored = [](const QString& screen) {
        return Platform::Preferences::Current().GetInt(screen + "_LastSortingMode", 0);
    };
    EXPECT_EQ(stored("DefinitionsScreen"), 1);
    app.Tap("DefinitionsScreen/ListSwitch");
    app.WaitFor(Text("Buchübergreifende Vorkapitel", "DefinitionsScreen"));
    EXPECT_EQ(stored("DefinitionsScreen"), 2);

    ShowScreen("Favorites");
    // The glossary has already gone on to 2. A 1 here shows that the screens do not share one
    // value.
    EXPECT_EQ(stored("FavoritesScreen"), 1);
    app.Tap("FavoritesScreen/ListSwitch");
    app.WaitFor(Text("Noch keine eigenen Begriffe", "FavoritesScreen"));
    EXPECT_EQ(stored("FavoritesScreen"), 2);

    StartWithBook();
    EXPECT_TRUE(app.Sees(Text("Buchübergreifende Vorkapitel", "DefinitionsScreen")));
    EXPECT_EQ(stored("DefinitionsScreen"), 2);
    EXPECT_EQ(stored("FavoritesScreen"), 2);
}

} // namespace
