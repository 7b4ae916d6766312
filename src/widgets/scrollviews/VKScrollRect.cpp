/*
 * Sorts each touch on the list into a tap, a flick or a drag. Touch-down resets the state and
 * starts a short timer that stops the list unless a drag or flick clears the waiting flag first.
 * Drag steps are counted, and a drag with few of them ends in a fling. A touch that ends before a
 * drag begins gets no drag callbacks, so Update watches the raw touches for it.
 */
#include "widgets/scrollviews/VKScrollRect.h"

#include "platform/scene/Waits.h"
#include "platform/ui/Input.h"

#include <limits>

using namespace Platform;

namespace VONK::Library::UI {

namespace {

constexpr qreal SMALLEST = std::numeric_limits<float>::min();
constexpr double FLING_STRENGTH = 40;

} // namespace

void VKScrollRect::OnInitializePotentialDrag(const PointerEvent& event)
{
    // The list keeps gliding meanwhile, so that a drag that starts at once takes its speed over.
    _pointerDownPos = event.position;
    _waitForStopScrolling = true;
    _dragBegan = _dragEnded = false;
    _dragEventFrames = 0;
    // Noted now because the timer may stop the list before the drag ends. The limit is so tiny
    // that practically any speed counts as moving.
    _isAccellerationSwipe = std::abs(Velocity().x()) > SMALLEST || std::abs(Velocity().y()) > SMALLEST;
    _velocityFrom0FramesFastSwipe = {};
    // A timer left from the previous touch would see the flag just raised and stop the list too
    // early.
    _tapAndHoldCR.Stop();
    _tapAndHoldCR = StartRoutine(StopOnTap());
    emit dragInitialized(event.position);
}

Routine VKScrollRect::StopOnTap()
{
    co_await RealSeconds(TAP_STOP_SECONDS);
    if (std::exchange(_waitForStopScrolling, false))
        StopMovement();
}

void VKScrollRect::OnBeginDrag(const PointerEvent& event)
{
    _waitForStopScrolling = false;
    _dragBegan = true;
    _dragEnded = false;
    _tapAndHoldCR.Stop();
    ScrollRect::OnBeginDrag(event);
    emit dragStarted(event.position);
}

void VKScrollRect::OnDrag(const PointerEvent& event)
{
    _waitForStopScrolling = false;
    ++_dragEventFrames;
    ScrollRect::OnDrag(event);
    emit dragged(event.position);
}

void VKScrollRect::OnEndDrag(const PointerEvent& event)
{
    ScrollRect::OnEndDrag(event);
    // A second end of the same touch reaches the base class but neither flings nor reports again.
    if (std::exchange(_dragEnded, true))
        return;
    // With the default limits of 5 and 10, a drag of 7 steps flings only if the list was gliding
    // at touch-down.
    if (_dragEventFrames < _maxDragFrames
        || (_isAccellerationSwipe && _dragEventFrames < _maxDragFramesAccelarationSwipe))
        Fling(event.position - _pointerDownPos);
    emit dragEnded(event.position);
}

QPointF VKScrollRect::Fling(QPointF swipe)
{
    QPointF velocity = Velocity();
    const auto against = [](qreal swiped, qreal moving) {
        return (swiped > 0 && moving < 0) || (swiped < 0 && moving > 0);
    };
    if (against(swipe.x(), velocity.x()))
        velocity.setX(0);
    if (against(swipe.y(), velocity.y()))
        velocity.setY(0);
    // Fewer steps make a stronger fling: 30 pixels in 3 steps add 400, in 1 step 1200. No steps
    // count as one, which avoids dividing by zero.
    velocity += swipe * (FLING_STRENGTH / std::max(_dragEventFrames, 1));
    SetVelocity(velocity);
    return velocity;
}

void VKScrollRect::Update()
{
    const std::vector<Touch>& touches = Input::Current().Touches();
    if (touches.empty()) {
        // The flick's speed is set once more when no touch is left, and the exchange keeps later
        // frames from repeating it.
        if (QPointF::dotProduct(_velocityFrom0FramesFastSwipe, _velocityFrom0FramesFastSwipe) >= 1e-10)
            SetVelocity(std::exchange(_velocityFrom0FramesFastSwipe, {}));
        return;
    }
    // A flick too short for a drag to begin.
    const Touch& first = touches.front();
    // The waiting flag is raised only by a touch-down on this list, so touches that began
    // elsewhere do not pass, nor does one the timer has already handled.
    if (first.phase == TouchPhase::Ended && !_dragBegan && _dragEventFrames == 0 && !_dragEnded
        && _waitForStopScrolling) {
        _waitForStopScrolling = false;
        _dragEnded = true;
        _velocityFrom0FramesFastSwipe = Fling(first.position - _pointerDownPos);
    }
}

} // namespace VONK::Library::UI
