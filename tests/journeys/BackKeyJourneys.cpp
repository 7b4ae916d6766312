/*
 * Walks through the app on phone and tablet and presses the back key wherever something lies in
 * front, from the onboarding through pop-ups, side menu, book screens and video to the question
 * about quitting. It is one long journey: a stage starts from the screen that the one before it
 * left, so moving or removing a stage changes what later ones find behind them.
 */
#include "support/app/BookSteps.h"
#include "support/app/CatalogueSteps.h"
#include "support/app/Desk.h"
#include "support/app/ShellSteps.h"

using namespace Testing;

namespace {

/// Presses the back key, and waits until what was in front is gone while what lies behind can still be seen.
void BackCloses(Journey& app, const Target& inFront, const Target& behind)
{
    app.PressBack();
    app.WaitUntilGone(inFront);
    // Gives a second layer that was closed by mistake the time to vanish before it is looked for.
    app.Advance(0.5);
    EXPECT_TRUE(app.Sees(behind)) << behind.path.toStdString() << ' ' << behind.text.toStdString();
}

const QString QUIT_QUESTION = "Möchtest du die App wirklich beenden?";

} // namespace

using BackKey = OnPhoneAndTablet;
OZEL_RUN_ON_PHONE_AND_TABLET(BackKey);

TEST_P(BackKey, ClosesWhatIsInFrontFromTheOnBoardingToTheQuitQuestion)
{
    // Has to be set before Start, or the journey would begin behind the onboarding.
    app.skipsOnBoarding = false;
    app.Start();
    app.WaitFor("OnBoarding");
    app.Advance(1);
    app.PressBack();
    app.Advance(1);
    EXPECT_TRUE(app.Sees("OnBoarding")) << "the onboarding is left by its own button only";
    EXPECT_TRUE(app.Items("PopUp").isEmpty());
    FinishOnBoarding(app);

    WaitForCatalogue(app, "bio1");
    app.Tap(Cover("bio1") + "/Load");
    app.WaitFor(Text("Herunterladen", "PopUp"));
    BackCloses(app, Text("Herunterladen", "PopUp"), Cover("bio1"));

    app.Tap("Header/MenuButton");
    app.WaitFor(Text("Datenschutz", "SideMenu"));
    BackCloses(app, "SideMenu", Cover("bio1"));

    ChooseFromSideMenu(app, "HelpEntry");
    app.WaitFor(Text("Hilfe", "Header"));
    BackCloses(app, "HelpScreen", Cover("bio1"));
    // One press closes one layer: the press that closed the help must not raise the quit question
    // as well.
    EXPECT_FALSE(app.Sees("PopUp"));

    Desk desk;
    DownloadAndOpen(app, "bio1");
    ChooseBookScreen(app, "GlossaryButton");
    app.Tap("DefinitionsScreen/AddDefinitionButton");
    app.Tap("AddDefinitionScreen/ChapterLine");
    app.WaitFor(Text("3. Fotosynthese", "ChapterPicker"));
    BackCloses(app, "ChapterPicker", "AddDefinitionScreen/TitleField");
    BackCloses(app, "AddDefinitionScreen", "DefinitionsScreen/SearchField");

    // The same row is tapped here and later expected behind the page it opened.
    const Target term = Text("3D-Druck", "DefinitionsScreen/DefinitionRow");
    app.Tap(term);
    app.WaitFor(Text("3D-Druck", "DefinitionPage"));
    app.Tap("DefinitionPage/FavoriteToggle");
    BackCloses(app, "DefinitionPage", term);

    ChooseBookScreen(app, "FavoritesButton");
    app.Tap(Text("3D-Druck", "FavoritesScreen/DefinitionRow"));
    app.WaitFor(Text("3D-Druck", "DefinitionPage"));
    // The page has to lead back to where it was opened this time, the favourites, and not to the
    // list of definitions as before.
    BackCloses(app, "DefinitionPage", Text("3D-Druck", "FavoritesScreen/DefinitionRow"));

    ChooseBookScreen(app, "LearningButton");
    app.WaitFor(Text("Welche Karten möchtest du lernen?"));
    app.Tap(Text("Kapitel 1"));
    app.WaitFor("LearningSystem");
    BackCloses(app, "LearningSystem", Text("Welche Karten möchtest du lernen?"));

    ChooseBookScreen(app, "MediaButton");
    app.Tap(Text("Reise in die Pflanzenzelle"));
    app.WaitFor("FullScreenVideoPlayer/ControlBar");
    BackCloses(app, "FullScreenVideoPlayer/ControlBar", Text("Reise in die Pflanzenzelle", "MediaScreen"));

    ChooseBookScreen(app, "ScanButton");
    desk.HoldUp("bio1", "seite-40");
    app.WaitFor(Text("Zucker aus Licht und Luft", "MediaList"));
    // Back folds the media list away but stays on the scan screen, where its handle remains.
    BackCloses(app, Text("Zucker aus Licht und Luft", "MediaList"), "MediaListHandle");
    desk.Clear();

    ChooseFromSideMenu(app, "AboutAppEntry");
    app.WaitFor(Text("Über die App", "Header"));
    // The book is still open behind the side menu's screens, so back returns to its scan screen
    // and not to the catalogue.
    BackCloses(app, "AboutAppScreen", "ScanScreen");
    ChooseFromSideMenu(app, "DownloadEntry");
    app.WaitFor(Text("Bücher laden und löschen", "Header"));
    BackCloses(app, "DownloadScreen", "ScanScreen");

    app.PressBack();
    app.WaitFor(Text(QUIT_QUESTION, "PopUp"));
    app.Advance(1);
    app.Screenshot("back-quit-question");
    BackCloses(app, Text(QUIT_QUESTION, "PopUp"), "ScanScreen");
    // Back on the question counts as a no. The next press has to raise the question anew, and the
    // tap on its Ja requests the quit.
    EXPECT_FALSE(app.device.quitRequested);

    app.PressBack();
    app.Tap(Text("Ja", "PopUp"));
    EXPECT_TRUE(app.device.quitRequested);
}
