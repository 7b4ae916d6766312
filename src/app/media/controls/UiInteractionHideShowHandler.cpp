/*
 * Turns touches into taps, drags and pinches, and lets only plain taps show or hide the panels.
 * Touches come either from the screen, polled in Update, or as calls from the scene, in which case
 * Update merely watches for a second finger. While a finger is down the panels count as in use, so
 * the idle time stands still.
 */
#include "app/media/controls/UiInteractionHideShowHandler.h"

#include "platform/ui/Input.h"

using namespace Platform;

namespace VONK::Library::Media {

namespace {

bool IsLifted(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

} // namespace

void UiInteractionHideShowHandler::OnTapDown()
{
    _inUse = _pointerDown = true;
    _dragged = false;
    // Worked out before showing, and remembered so that the release of the same tap does not hide
    // the panels again.
    _shownByThisTap = !IsVisible() && _showMode == InteractionShowMode::ShowOnTapDown;
    if (_shownByThisTap)
        ShowPanels(true);
}

void UiInteractionHideShowHandler::OnTapUp()
{
    const bool partOfPinch = _multitouch;
    // Fingers of a pinch lift one by one; the state is kept until the last is up.
    if (partOfPinch && !std::ranges::all_of(Input::Current().Touches(), IsLifted))
        return;
    _multitouch = _pointerDown = _inUse = false;
    Reset();

    // The exchange stands first so that the drag mark is cleared after a pinch too.
    if (std::exchange(_dragged, false) || partOfPinch)
        return;
    if (!IsVisible() && _showMode == InteractionShowMode::ShowOnTapUp)
        ShowPanels(true);
    else if (IsVisible() && _hideOnTap && !_shownByThisTap)
        HidePanels(true);
}

void UiInteractionHideShowHandler::Update()
{
    _controlledByEventSystem ? WatchTouchCount() : WatchFirstPointer();
    if (_inactiveTimeBeforeHiding > 0)
        CountIdleFrame();
}

void UiInteractionHideShowHandler::WatchFirstPointer()
{
    const Input& input = Input::Current();
    if (input.Touches().empty())
        return;

    const Touch& first = input.Touches().front();
    if (first.phase == TouchPhase::Began) {
        _tapDownPosition = first.position;
        OnTapDown();
    } else if (IsLifted(first)) {
        // A release without a press seen here is ignored.
        if (_pointerDown)
            OnTapUp();
    } else if (_pointerDown && QLineF(_tapDownPosition, first.position).length() > input.DragThreshold()) {
        OnBeginDrag();
    }
}

void UiInteractionHideShowHandler::WatchTouchCount()
{
    const auto& touches = Input::Current().Touches();
    // The mark outlives the first lifted finger, since the one that remains is not a new touch; a
    // single touch that begins clears it.
    if (touches.size() > 1 && !std::ranges::all_of(touches, IsLifted))
        _multitouch = true;
    else if (touches.size() == 1 && touches.front().phase == TouchPhase::Began)
        _multitouch = false;
}

} // namespace VONK::Library::Media
