/*
 * Passes each press of the back key down a chain until one step uses it: overlays, then things
 * open inside screens, then navigation, and last leaving the app. The steps answer true when they
 * used the key, which keeps the later ones from running, so one press closes one thing.
 */
#include "app/shell/BackButtonController.h"

#include "app/content/language/Language.h"
#include "app/content/state/ColorBranding.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/Input.h"

using namespace Platform;
using VONK::Library::Navigation::Panel;

namespace OZEL::Controllers {

namespace {

bool HideIfOpen(Panel* panel)
{
    if (!panel || !panel->IsOpen())
        return false;
    panel->Hide();
    return true;
}

// An unlinked component passes the key on silently; a linked one of the wrong type is logged and
// passes it on as well.
bool Takes(Component* linked)
{
    auto* target = dynamic_cast<IBackKeyTarget*>(linked);
    if (linked && !target)
        Log::Error("The back key is linked to " + linked->Name() + ", which is no IBackKeyTarget");
    return target && target->TakeBackKey();
}

} // namespace

void BackButtonController::Awake()
{
    connect(&Input::Current(), &Input::backPressed, this, &BackButtonController::OnBackButtonClicked);
}

void BackButtonController::OnBackButtonClicked()
{
    // An open onboarding overlay swallows the key: nothing closes, not even the overlay.
    if (_onBoardingOverlayController && _onBoardingOverlayController->OnBordingIsOpen())
        return;
    Guarded([this] {
        if (!CloseOverlay() && !CloseInsideScreen() && !LeaveScreen())
            LeaveApp();
    });
}

bool BackButtonController::CloseOverlay()
{
    if (_feedbackPopUps->CloseCurrentPopUp() || (_contextMenus && _contextMenus->CloseCurrentContextMenu()))
        return true;
    if (_sideMenuController && _sideMenuController->IsPanelOpen()) {
        _sideMenuController->CloseSideMenu();
        return true;
    }
    return HideIfOpen(_helpScreenPanel) || HideIfOpen(_chapterSelectionOverlayPanel);
}

bool BackButtonController::CloseInsideScreen()
{
    // The first to answer true ends the line. If the definitions screen closes something,
    // favorites and the video player are not asked.
    return Takes(_definitionsScreenController) || Takes(_favoritesScreenController)
           || Takes(_learningCardsSelectionScreenController) || Takes(_videoPlayerController)
           || Takes(_scanScreenController);
}

bool BackButtonController::LeaveScreen()
{
    if (!_nc || !_nc->CanNavigateBack())
        return false;
    if (auto* screen = _nc->CurrentScreen())
        screen->OnBackPressed();
    // The key counts as used even without a current screen, so it does not reach LeaveApp while
    // there is a way back.
    return true;
}

void BackButtonController::LeaveApp()
{
    if (_backButtonPerformsLikeHomeButton) {
        Device::Current().MoveToBackground();
        return;
    }
    // Nothing quits here; only the confirm signal of this question leads to Quit.
    const auto* popUp = _feedbackPopUps->ShowPopUp(ViewModels::FeedbackPopUpViewModel::Question(
        VONK::Localization::Language::GetText("feedbackBeforeQuit"), UI::ColorBranding::HighlightColorOfAppMode()));
    connect(popUp, &FeedbackPopUpController::confirmClicked, this, &BackButtonController::OnConfirmQuitApp);
}

void BackButtonController::OnConfirmQuitApp()
{
    Device::Current().Quit();
}

} // namespace OZEL::Controllers
