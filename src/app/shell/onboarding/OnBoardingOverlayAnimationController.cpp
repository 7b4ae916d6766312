/*
 * Runs the onboarding carousel: the pager follows each step, and a finished snap decides which
 * timeline plays and whether the start button appears.
 */
#include "app/shell/onboarding/OnBoardingOverlayAnimationController.h"

using namespace Platform;
using VONK::Library::Navigation::Panel;

namespace OZEL::Controllers {

void OnBoardingOverlayAnimationController::Start()
{
    connect(_scrollRectGrid, &ScrollRectGrid::onSwitchToNextElement, _pager, &Pager::SetPage);
    connect(_scrollRectGrid, &ScrollRectGrid::onSwitchToPreviousElement, _pager, &Pager::SetPage);
    connect(_scrollRectGrid, &ScrollRectGrid::onSnapFinished, this,
            &OnBoardingOverlayAnimationController::OnSnapFinished);
    _scrollRectGrid->MoveTo(0, false);
    _pager->SetPage(0);
}

void OnBoardingOverlayAnimationController::OnSnapFinished(int index)
{
    // With four cells this holds at index 3. Nothing here hides the button again, so it stays
    // after a swipe back.
    if (_scrollRectGrid->GetCellCount() == index + 1 && !_buttonLetsStartPanel->IsOpen())
        _buttonLetsStartPanel->Show();

    Timeline* timeline = TimelineOfPage(index);
    // Snapping back to the same page leaves its timeline running, and a page without one leaves
    // the former timeline current.
    if (!timeline || timeline == _currentPlayableDirector)
        return;

    // The search also finds timelines on inactive objects, so the object is activated before
    // playing.
    timeline->Object()->SetActive(true);
    timeline->Play();
    if (Timeline* former = std::exchange(_currentPlayableDirector, timeline)) {
        former->Stop();
        former->Object()->SetActive(false);
    }
}

Timeline* OnBoardingOverlayAnimationController::TimelineOfPage(int index) const
{
    const auto pages = _pagesHolder->Children();
    const bool exists = index >= 0 && index < std::ssize(pages);
    return exists ? pages[index]->GetComponentInChildren<Timeline>(Inactive::Include) : nullptr;
}

void OnBoardingOverlayAnimationController::OnClickButtonStart()
{
    // Connected before hiding starts, and only once, so a second click during the fade does not
    // make onBoardingFinished fire twice.
    connect(_onBoardingPanel, &Panel::hideCompleted, this, &OnBoardingOverlayAnimationController::onBoardingFinished,
            Qt::UniqueConnection);
    _onBoardingPanel->Hide();
}

} // namespace OZEL::Controllers
