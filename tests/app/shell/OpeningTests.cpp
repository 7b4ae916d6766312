/*
 * Tests what happens between choosing a book and standing on its first screen. The files that
 * ShellStage::Book writes, together with scanModeRequired, decide which book buttons appear and
 * where the book starts. Further tests follow the loading panel, the values remembered for the
 * book and the navigation stack after switching screens.
 */
#include "ShellStage.h"
#include "app/content/state/AppValues.h"
#include "platform/scene/FrameLoop.h"

using namespace Testing;
using namespace VONK::Library::Navigation;
namespace AppValues = OZEL::Meta::AppValues;

namespace {

struct Opening : ShellStage {
    QStringList BookButtons() const
    {
        QStringList shown;
        // Learning is asked for too, although the shell here has no such screen, so an unexpected
        // button would show up in the comparison.
        for (const QString name : {"Scan", "Media", "Glossary", "Favorites", "Learning"}) {
            // The selected button gets a star: a book standing on its media gives "Scan", "Media*"
            // and so on.
            if (reader.Sees(name + "Button"))
                shown << name + (reader.Sees(name + "Button/Selected") ? "*" : "");
        }
        return shown;
    }
};

TEST_F(Opening, StartsOnTheFirstScreenThatTheBookOffers)
{
    // Scan leads if the book has its files and requires the mode; without the requirement even its
    // button is missing. Favorites appear with a glossary, and not for media alone.
    const struct {
        int files;
        bool scanModeRequired;
        const char* screen;
        QStringList buttons;
    } cases[] = {
        {ALL, true, "Scan", {"Scan*", "Media", "Glossary", "Favorites"}},
        {ALL, false, "Media", {"Media*", "Glossary", "Favorites"}},
        {GLOSSARY, true, "Glossary", {"Glossary*", "Favorites"}},
        {MEDIA, true, "Media", {"Media*"}},
    };
    for (int number = 0; const auto& expected : cases) {
        // Counts the directories from "1" to "4", so that the files of one case are not found by
        // the next.
        const auto book = Book(QString::number(++number), expected.files);
        book->Publication()->scanModeRequired = expected.scanModeRequired;
        Open(book);

        EXPECT_EQ(CurrentScreen(), expected.screen);
        EXPECT_EQ(BookButtons(), expected.buttons);
        // The book's first screen becomes the root, so there is no way back to the catalogue from
        // it.
        EXPECT_FALSE(stage.Get<NavigationController>()->CanNavigateBack());
    }
}

TEST_F(Opening, ABookWithoutAnyScreenLeavesTheCatalogueUsable)
{
    // With 0 no files are written at all, so none of the screens can be offered.
    Open(Book("empty", 0));

    EXPECT_TRUE(stage.log.Contains("no Screen defined to navigate to!!!"));
    EXPECT_EQ(CurrentScreen(), "Catalogue");
    EXPECT_FALSE(reader.Sees("BookLoadingPanel"));
}

TEST_F(Opening, HandsTheLoadedBookToTheScanScreenAndCoversItsStart)
{
    const auto book = Book("bio");
    // The series has its own title and colour, which the header is expected to show instead of
    // "Buch bio" and the book's B23A2A.
    book->Publication()->seriesInfo = {.seriesId = "natur", .seriesTitle = "Natur entdecken", .color = "00695C"};
    book->SetContentState(OZEL::ViewModels::DownloadState::DOWNLOADED);
    OZEL::ViewModels::PublicationViewModelPtr handedOver;
    // Connected before the book is shown, because the signal comes while the screen opens.
    QObject::connect(stage.Get<NavigationScreen>("Scan"), &NavigationScreen::panelOpenFinished,
                     [&](auto parameters) { parameters->TryGetValue("PUBLICATION_VIEW_MODEL", handedOver); });

    QImage cover(70, 99, QImage::Format_RGB32);
    cover.fill(Qt::darkGreen);
    book->SetImage(cover);
    book->ShowContent(true);
    // Steps only until the screen has changed. Open would go on for two seconds and miss the
    // loading panel, which still covers the screen after 0.25 seconds and is gone after 0.35.
    ASSERT_TRUE(stage.StepUntil([&] { return CurrentScreen() == "Scan"; }));
    EXPECT_EQ(AppValues::CurrentPublicationSeries()->Publications.size(), 1);
    const auto* loading = stage.Get<Panel>("BookLoadingPanel");
    stage.Advance(0.25);
    EXPECT_TRUE(loading->IsOpen() && reader.Sees(Text("Buch bio", "BookLoadingPanel")));
    stage.Screenshot("book-loading");
    stage.Advance(0.1);
    EXPECT_FALSE(loading->IsOpen());

    EXPECT_EQ(handedOver, book);
    EXPECT_EQ(Title(), "Natur entdecken");
    EXPECT_EQ(HeaderColor(), QColor("#00695C"));
    EXPECT_EQ(AppValues::LastUsedBookId(), "bio");
    EXPECT_EQ(AppValues::LastUsedSeriesId(), "natur");
    // The customFramerate that the scene sets for its Scan page.
    EXPECT_EQ(Platform::FrameLoop::Current().TargetFrameRate(), 30);
}

TEST_F(Opening, TheBookButtonsSwitchTheRootScreen)
{
    Open(Book("bio"));
    reader.Tap(Text("Glossar"));
    reader.Tap(Text("Medien"));
    stage.Advance(1);

    EXPECT_EQ(BookButtons(), (QStringList{"Scan", "Media*", "Glossary", "Favorites"}));
    // Two switches leave a single entry, as each one replaces the root instead of adding to the
    // stack.
    EXPECT_EQ(stage.Get<NavigationController>()->ToString(), "NavigationStack: /Media");
    EXPECT_FALSE(stage.Object("Scan")->IsActive() || stage.Object("Glossary")->IsActive());
    EXPECT_EQ(reader.WaitFor("Media")->mapToScene({}).y(), 112);
    stage.Screenshot("header-book");
}

} // namespace
