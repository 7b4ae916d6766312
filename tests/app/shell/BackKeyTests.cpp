/*
 * Tests what a press of the back key closes or asks. One test opens everything the key can close
 * and checks after each press that exactly the frontmost item has gone. The other presses the key
 * with only the catalogue showing, where it leads to the question about quitting or, if so
 * configured, to the background.
 */
#include "ShellStage.h"
#include "app/shell/BackButtonController.h"

using namespace Testing;
using namespace OZEL::Controllers;
using VONK::Library::Navigation::Panel;

namespace {

using BackKey = ShellStage;

TEST_F(BackKey, ClosesOneThingAtATimeFromTheFront)
{
    reader.Tap("MenuButton");
    reader.Tap("AboutUsEntry");
    stage.Advance(1);

    auto* popUps = stage.Get<FeedbackPopUpsController>();
    popUps->ShowPopUp(OZEL::ViewModels::FeedbackPopUpViewModel::Question("?", Qt::black));
    // The order of this list is the expected order of closing: the pop-up, three panels, five
    // features and at last the screen, which makes ten presses.
    std::vector<std::function<bool()>> isOpen{[=] { return popUps->IsPopUpOpen(); }};
    for (const char* name : {"SideMenu", "HelpScreen", "Picker"}) {
        auto* panel = stage.Get<Panel>(name);
        panel->Show();
        isOpen.push_back([=] { return panel->IsOpen(); });
    }
    for (const char* place :
         {"definitionsScreenController", "favoritesScreenController", "learningCardsSelectionScreenController",
          "videoPlayerController", "scanScreenController"}) {
        auto* feature = stage.Object("Scan")->AddComponent<InnerPages>();
        feature->open = 1;
        // setProperty returns false for a name that the controller does not declare, so a misspelt
        // place stops the test here.
        ASSERT_TRUE(stage.Get<BackButtonController>()->setProperty(place, QVariant::fromValue(feature)));
        isOpen.push_back([=] { return feature->open > 0; });
    }
    isOpen.push_back([this] { return CurrentScreen() == "AboutUsScreen"; });

    for (size_t pressed = 0; pressed < isOpen.size(); ++pressed) {
        reader.PressBack();
        // After press p the items 0 to p are closed and the rest still open: press 3 closes the
        // Picker and leaves items 4 to 9.
        for (size_t i = 0; i < isOpen.size(); ++i)
            ASSERT_EQ(isOpen[i](), i > pressed) << "Item " << i << " after press " << pressed;
    }
}

TEST_F(BackKey, AsksBeforeQuittingOrGoesToTheBackground)
{
    const Target question = Text("wirklich beenden");
    reader.PressBack();
    reader.WaitFor(question);
    // A second press answers the question with no: it disappears and the app goes on.
    reader.PressBack();
    reader.WaitUntilGone(question);
    EXPECT_FALSE(stage.device.quitRequested);

    reader.PressBack();
    reader.Tap(Text("Ja"));
    EXPECT_TRUE(stage.device.quitRequested);

    stage.Get<BackButtonController>()->setProperty("backButtonPerformsLikeHomeButton", true);
    reader.PressBack();
    EXPECT_TRUE(stage.device.IsPaused());
    EXPECT_FALSE(stage.Get<FeedbackPopUpsController>()->IsPopUpOpen());
}

} // namespace
