/*
 * Plays hasty and interrupted input against the glossary: double taps, the back key during a
 * transition, turns of the device, and changes made on one screen while another is hidden. The
 * tests compare what is in sight with what the preferences hold, so that a screen and the store
 * cannot drift apart unnoticed. Short waits between two taps put the second one inside a
 * transition. Where a point is taken once and tapped again, the second tap goes to that spot,
 * whatever lies there by then.
 */
#include "GlossaryApp.h"
#include "platform/storage/Preferences.h"

using namespace Testing;

namespace {

struct GlossaryFingers : GlossaryApp {
    /// Opens the term's page, taps its star and goes back to the list.
    void ToggleFavourite(const QString& row, const QString& screen = "DefinitionsScreen")
    {
        TapRow(row, screen);
        app.Tap("DefinitionPage/FavoriteToggle");
        app.Advance(0.5);
        app.PressBack();
        app.WaitUntilGone("DefinitionPage");
    }

    /// Wheels from the top of the list to its end, and back up. Every row on the way is drawn.
    void ScrollThrough(const QString& screen)
    {
        const QPointF list = app.Reach(screen + "/DefinitionsList");
        // Goes down in small notches with three steps after each, so that rows are drawn on the
        // way. The way back sends 120 * 4 = 480 against 120 * 2 = 240 downwards, more than enough
        // to end at the top.
        for (int notch = 0; notch < 120; ++notch) {
            app.Wheel(list, -2);
            app.Step(3);
        }
        for (int notch = 0; notch < 120; ++notch) {
            app.Wheel(list, 4);
            app.Step();
        }
        app.Advance(0.5);
    }

    // Returns the stored JSON text unparsed, so comparisons also cover the order of the ids and
    // the absence of further ones. The directory is the book's, as in "bio1_FAVORITES".
    QString StoredFavourites(const QString& directory) const
    {
        return Platform::Preferences::Current().GetString(directory + "_FAVORITES");
    }
};

OZEL_RUN_ON_PHONE_AND_TABLET(GlossaryFingers);

} // namespace

TEST_P(GlossaryFingers, ASecondTapOnARowWhileItsPageOpensOpensOnePage)
{
    StartWithBook();
    CountPagesShown();
    // The point is kept because the second tap must hit the same spot a tenth of a second later,
    // while the page is already on its way in.
    const QPointF row = ReachRow("Kleinste lebende Einheit");
    app.TapAt(row);
    app.Advance(0.1);
    app.TapAt(row);
    app.Advance(1);
    EXPECT_EQ(pagesShown, 1);

    // One more through a link; going back reports nothing.
    app.TapAt(StartOf(Text("Gewebe", "FurtherLinks")));
    app.WaitFor(Text("Verband gleichartiger", "DefinitionPage"));
    app.Advance(1);
    EXPECT_EQ(pagesShown, 2);
    // The first back leads from the linked page to the one before it, the second closes that one
    // too. Neither may raise the count, which stays at 2.
    app.PressBack();
    app.WaitFor(Text("Kleinste lebende Einheit", "DefinitionPage"));
    app.PressBack();
    app.WaitUntilGone("DefinitionPage");
    app.Advance(1);
    EXPECT_EQ(pagesShown, 2);
    EXPECT_TRUE(app.Sees(Text("Kleinste lebende Einheit", "DefinitionsScreen/DefinitionRow")));
}

TEST_P(GlossaryFingers, TwoQuickTapsOnTheStarLeaveItAndTheStoreAsTheyWere)
{
    StartWithBook();
    // One favourite is set beforehand, so that the store has content that the quick taps could
    // damage.
    ToggleFavourite("Gerät, das mit Linsen");
    EXPECT_EQ(StoredFavourites("bio1"), R"(["mikroskop"])");

    TapRow("Kleinste lebende Einheit");
    const QPointF star = app.Reach("DefinitionPage/FavoriteToggle");
    // No time passes between these two taps: the star goes on and off again, and the store must
    // end where it began.
    app.TapAt(star);
    app.TapAt(star);
    app.Advance(0.5);
    EXPECT_EQ(StoredFavourites("bio1"), R"(["mikroskop"])");
    // Slow taps show that the star still works after the quick pair: the new id is added behind
    // the old one, and the next tap removes just that id.
    app.TapAt(star);
    app.Advance(0.5);
    EXPECT_EQ(StoredFavourites("bio1"), R"(["mikroskop","zelle"])");
    app.TapAt(star);
    app.Advance(0.5);
    EXPECT_EQ(StoredFavourites("bio1"), R"(["mikroskop"])");
    app.PressBack();
    app.WaitUntilGone("DefinitionPage");

    ShowScreen("Favorites");
    app.WaitFor(Text("Gerät, das mit Linsen", "FavoritesScreen/DefinitionRow"));
    EXPECT_FALSE(app.Sees(Text("Kleinste lebende Einheit", "FavoritesScreen/DefinitionRow")));
}

TEST_P(GlossaryFingers, ScreensChangedWhileHiddenShowWhatIsThereNow)
{
    StartWithBook();
    for (const char* row : {"Kleinste lebende Einheit", "Steuerzentrale der", "Feste Hülle aus Zellulose"})
        ToggleFavourite(row);
    ShowScreen("Favorites");
    app.WaitFor(Text("Feste Hülle aus Zellulose", "FavoritesScreen/DefinitionRow"));
    // Leaves the favourites screen on its list of own terms, still empty. When it is shown again,
    // that same list must hold the new term.
    app.Tap("FavoritesScreen/ListSwitch");
    app.WaitFor(Text("Noch keine eigenen Begriffe", "FavoritesScreen"));

    // The favourites screen is hidden while two of its terms go and an own term comes.
    ShowScreen("Glossary");
    ToggleFavourite("Steuerzentrale der");
    ToggleFavourite("Feste Hülle aus Zellulose");
    AddOwnTerm("Osmose");

    ShowScreen("Favorites");
    app.WaitFor(Text("Osmose", "FavoritesScreen/DefinitionRow"));
    ScrollThrough("FavoritesScreen");
    // Back to the starred terms, of which one of three is left.
    app.Tap("FavoritesScreen/ListSwitch");
    app.WaitFor(Text("Kleinste lebende Einheit", "FavoritesScreen/DefinitionRow"));
    EXPECT_FALSE(app.Sees(Text("Steuerzentrale der", "FavoritesScreen/DefinitionRow")));
    EXPECT_FALSE(app.Sees(Text("Feste Hülle aus Zellulose", "FavoritesScreen/DefinitionRow")));
    ScrollThrough("FavoritesScreen");
    app.Screenshot("glossary-favourites-after-changes");

    // Now the glossary is hidden while the own term goes again, from the favourites screen.
    app.Tap("FavoritesScreen/ListSwitch");
    TapRow("Osmose", "FavoritesScreen");
    app.Tap("DefinitionPage/EditButton");
    app.Tap("AddDefinitionScreen/DeleteButton");
    app.Tap(Text("Ja", "PopUp"));
    app.WaitUntilGone("DefinitionPage");
    // With its one own term deleted, the list must fall back to its empty message.
    app.WaitFor(Text("Noch keine eigenen Begriffe", "FavoritesScreen"));

    ShowScreen("Glossary");
    ScrollThrough("DefinitionsScreen");
    // The glossary was hidden during the deletion, so its list is searched for a row left over.
    EXPECT_FALSE(ScrollToRow("Osmose"));
    app.Tap("DefinitionsScreen/ListSwitch");
    // The switch leads to the list by chapters, known by this heading. It is scrolled through as
    // well, since both lists have to do without the deleted term.
    app.WaitFor(Text("Buchübergreifende Vorkapitel", "DefinitionsScreen"));
    ScrollThrough("DefinitionsScreen");
    EXPECT_TRUE(ScrollToRow("Kleinste lebende Einheit"));
}

TEST_P(GlossaryFingers, ThePickerOpenedTwiceOrClosedAsItFadesInLeavesTheEditorAsTyped)
{
    StartWithBook();
    app.Tap("DefinitionsScreen/AddDefinitionButton");
    app.Tap("AddDefinitionScreen/TitleField");
    app.Type("Diffusion");
    // Taken while the editor is in front; later taps on this point come when the picker may
    // already cover the line.
    const QPointF line = app.Reach("AddDefinitionScreen/ChapterLine");

    app.TapAt(line);
    // Just 0.05 seconds in, the picker is still appearing. The back key must close it alone and
    // leave the editor with its typed title.
    app.Advance(0.05);
    app.PressBack();
    app.Advance(1);
    EXPECT_FALSE(app.Sees("ChapterPicker"));
    EXPECT_TRUE(app.Sees(Text("Diffusion", "AddDefinitionScreen/TitleField")));

    app.TapAt(line);
    app.Advance(0.05);
    // The second tap meets a picker that is still opening. It must neither choose a chapter nor
    // open another picker: one choice below has to make the picker go away for good.
    app.TapAt(line);
    app.WaitFor(Text("2. Blütenpflanzen", "ChapterPicker"));
    app.Advance(1);
    app.Tap(Text("2. Blütenpflanzen", "ChapterPicker"));
    app.WaitUntilGone("ChapterPicker");
    app.Advance(1);
    EXPECT_TRUE(app.Sees(Text("2. Blütenpflanzen", "ChapterLine")));
    app.Tap("AddDefinitionScreen/SaveButton");
    app.WaitUntilGone("AddDefinitionScreen");
    EXPECT_EQ(StoredOwnTitles("bio1"), QStringList{"Diffusion"});
}

TEST_P(GlossaryFingers, ATurnedScreenKeepsTheRowAtTheTopAndTheOpenPage)
{
    StartWithBook();
    // Jumps away from the start of the list, so that a list thrown back to its beginning by a turn
    // would be noticed.
    app.Tap(Text("V", "TopicBar"));
    app.Advance(1);
    const Target row = Text("Mit Zellsaft gefüllter Raum", "DefinitionsScreen/DefinitionRow");
    ASSERT_TRUE(app.Sees(row));
    const QSize upright = app.device.ScreenSize();
    // Waits up to five seconds until the window has the asked orientation. For 400 x 800 turned to
    // 800 x 400, width exceeds height on both sides of the comparison once the window has
    // followed. The extra second lets the layout settle.
    const auto turnTo = [&](QSize size) {
        app.device.SetScreenSize(size);
        ASSERT_TRUE(app.StepUntil(
            [&] { return (app.Window().width() > app.Window().height()) == (size.width() > size.height()); }, 5));
        app.Advance(1);
    };
    // Ends on the transposed size, so that the page below is opened on a turned screen and then
    // lives through the turn back.
    for (const QSize size : {upright.transposed(), upright, upright.transposed()}) {
        turnTo(size);
        EXPECT_TRUE(app.Sees(row)) << size.width();
    }

    app.TapAt(app.Reach(row));
    app.WaitFor(Text("Zellsaft", "DefinitionPage"));
    turnTo(upright);
    EXPECT_TRUE(app.Sees(Text("Zellsaft", "DefinitionPage")));
    app.PressBack();
    app.WaitUntilGone("DefinitionPage");
    app.Advance(1);
    EXPECT_TRUE(app.Sees(row));
}

TEST_P(GlossaryFingers, AnOwnTermDeletedFromTheOtherScreenLeavesNoPageOfItOpen)
{
    StartWithBook();
    AddOwnTerm("Osmose");
    TapRow("Osmose");
    // The star brings the term onto the favourites screen, from where it is opened a second time
    // and deleted.
    app.Tap("DefinitionPage/FavoriteToggle");
    app.Advance(0.5);

    // The page stays open on the glossary while the term goes from the favourites.
    ShowScreen("Favorites");
    app.WaitFor(Text("Osmose", "FavoritesScreen/DefinitionRow"));
    TapRow("Osmose", "FavoritesScreen");
    app.Tap("DefinitionPage/EditButton");
    app.Tap("AddDefinitionScreen/DeleteButton");
    app.Tap(Text("Ja", "PopUp"));
    app.WaitUntilGone("AddDefinitionScreen");
    app.Advance(1);

    ShowScreen("Glossary");
    app.Advance(1);
    // The page left open on the glossary belongs to a term that no longer exists, so it must have
    // closed without a tap on this screen.
    EXPECT_FALSE(app.Sees(Text("Osmose", "DefinitionPage"))) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(ScrollToRow("Osmose"));
}

TEST_P(GlossaryFingers, ADoubleTapOnSpeichernOrOnTheQuestionsButtonsSavesOrDeletesOnce)
{
    StartWithBook();
    // Finds the target once and taps its spot twice. If the first tap made the button go away, the
    // second one hits what lies beneath it, which is the case to be tested.
    const auto doubleTap = [&](const Target& target, double wait) {
        const QPointF point = app.Reach(target);
        app.TapAt(point);
        app.Advance(wait);
        app.TapAt(point);
        app.Advance(1);
    };
    // Two pauses place the second tap at different moments of the closing. The pause is part of
    // the title, "Osmose 0.05" and "Osmose 0.2", so each round counts its own term.
    for (const double wait : {0.05, 0.2}) {
        const QString title = QString("Osmose %1").arg(wait);
        app.Tap("DefinitionsScreen/AddDefinitionButton");
        app.Tap("AddDefinitionScreen/TitleField");
        app.Type(title);
        doubleTap("AddDefinitionScreen/SaveButton", wait);
        EXPECT_EQ(StoredOwnTitles("bio1").count(title), 1) << wait;
        EXPECT_FALSE(app.Sees("AddDefinitionScreen")) << wait;
    }

    app.Tap("DefinitionsScreen/AddDefinitionButton");
    app.Tap("AddDefinitionScreen/TitleField");
    app.Type("Diffusion");
    // Going back with unsaved text brings up the question whether to save.
    app.PressBack();
    doubleTap(Text("Speichern", "PopUp"), 0.1);
    EXPECT_EQ(StoredOwnTitles("bio1").count("Diffusion"), 1);
    EXPECT_FALSE(app.Sees("AddDefinitionScreen"));

    TapRow("Diffusion");
    app.Tap("DefinitionPage/EditButton");
    app.Tap("AddDefinitionScreen/DeleteButton");
    doubleTap(Text("Ja", "PopUp"), 0.1);
    EXPECT_EQ(StoredOwnTitles("bio1").count("Diffusion"), 0);
    // The two terms from the loop must still be there: the second tap on "Ja" may not delete
    // anything more.
    EXPECT_EQ(StoredOwnTitles("bio1").size(), 2);
    EXPECT_TRUE(app.Sees("DefinitionsScreen/DefinitionRow"));
    // Nor may the second tap fall through to a row of the list and open its page.
    EXPECT_FALSE(app.Sees("DefinitionPage"));
}
