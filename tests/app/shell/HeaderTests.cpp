/*
 * Follows the header through the catalogue, an open book, the side menu and a screen opened from
 * it, comparing its active parts, title and colour at each stop. A second test cuts an animated
 * change short. Both let the header settle through the helpers before they read it, except where
 * an immediate effect is the point.
 */
#include "ShellStage.h"
#include "app/content/state/AppValues.h"

using namespace Testing;

namespace {

const QColor APP_COLOR("#002F6C");
// The same colour that ShellStage::Book gives its books; the two must be changed together.
const QColor BOOK_COLOR("#B23A2A");

struct Header : ShellStage {
    QStringList Parts()
    {
        stage.Advance(1);
        QStringList parts{"MenuButton", "BackButton", "CloseButton", "BookButtons", "UpdateButton", "UpdateHint"};
        // Keeps the names of the active parts in the order listed above, so expectations must
        // follow that order and not the one on the screen.
        parts.removeIf([&](const QString& name) { return !stage.Object("Header/" + name)->IsActive(); });
        return parts;
    }
};

TEST_F(Header, FollowsTheReaderThroughItsFourStates)
{
    header->SetPublicationsUpdateAvailable(true);
    EXPECT_TRUE(OZEL::Meta::AppValues::PublicationsUpdateAvailable());
    EXPECT_EQ(Parts(), (QStringList{"MenuButton", "UpdateButton"}));
    EXPECT_EQ(HeaderColor(), APP_COLOR);
    stage.Screenshot("header-update");

    Open(Book("bio"));
    // In an open book the pending update is shown by the hint, and the catalogue's update button
    // is gone.
    EXPECT_EQ(Parts(), (QStringList{"MenuButton", "BookButtons", "UpdateHint"}));
    stage.Screenshot("header-book-update");
    header->SetPublicationsUpdateAvailable(false);

    reader.Tap("MenuButton");
    EXPECT_EQ(Parts(), QStringList{"BackButton"});
    EXPECT_EQ(HeaderColor(), BOOK_COLOR);

    reader.Tap("AboutUsEntry");
    EXPECT_EQ(Parts(), QStringList{"CloseButton"});
    EXPECT_EQ(Title(), "Über uns");

    reader.Tap("CloseButton");
    EXPECT_EQ(Parts(), (QStringList{"MenuButton", "BookButtons"}));
    EXPECT_EQ(Title(), "Buch bio");
    EXPECT_EQ(HeaderColor(), BOOK_COLOR);

    reader.Tap("MenuButton");
    reader.Tap("CatalogueEntry");
    EXPECT_EQ(Parts(), QStringList{"MenuButton"});
    EXPECT_EQ(Title(), "Bücher");
    EXPECT_EQ(HeaderColor(), APP_COLOR);
}

TEST_F(Header, AnInterruptedChangeEndsOnTheLastTitleAndColour)
{
    Open(Book("bio"));
    header->ViewModel()->SetHeaderState(OZEL::Views::MainHeaderView::State::BookSelection);
    header->ViewModel()->SetTitle("Halb");
    // Three frames leave the change to "Halb" still under way, which is what the next lines
    // interrupt.
    stage.Step(3);

    header->SetAnimateStateChange(false);
    header->ViewModel()->SetHeaderState(OZEL::Views::MainHeaderView::State::BookMode);
    header->ViewModel()->SetTitle("Sofort");
    // Read without any waiting, since an unanimated change has to take effect at once; Title()
    // below waits a second and shows that the old change does not come back.
    EXPECT_EQ(header->property("title"), "Sofort");
    EXPECT_EQ(header->property("titleAlpha"), 1.0);

    EXPECT_EQ(Title(), "Sofort");
    EXPECT_EQ(HeaderColor(), BOOK_COLOR);
}

} // namespace
