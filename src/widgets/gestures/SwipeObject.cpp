/*
 * Finds swipes in the movements of a drag. Each movement goes to a tracker that the speed test
 * reads, while the distance test measures from the start of the drag to its end. Both write the
 * direction from which the signals are chosen, and the first success blocks further detection
 * until the next drag begins. Start() adapts the configured distances to the screen beforehand.
 */
#include "widgets/gestures/SwipeObject.h"

#include "platform/device/Device.h"
#include "widgets/metrics/ScreenValues.h"

using namespace Platform;
using VONK::Library::UI::ScreenValues;
using VONK::Library::UI::SwipeTracker;

namespace VONK::UI {

namespace {

constexpr qreal SHORTEST_SWIPE = 5;

// A distance that would not fit on the screen stays unscaled.
qreal ToScreenPixels(qreal distance, int room)
{
    // With a distance of 40 and room for 1080, a scaled 120 is used as it is, 1200 falls back to
    // 40, and 3 is raised to 5.
    const qreal scaled = ScreenValues::GetUIPixelDistanceByDPI(float(distance));
    if (scaled < SHORTEST_SWIPE)
        return SHORTEST_SWIPE;
    return scaled >= room ? distance : scaled;
}

} // namespace

void SwipeObject::OnBeginDrag(const PointerEvent& event)
{
    _swipeDetected = false;
    _direction = {};
    _drag.Begin(event.delta);
    _pressDownPosition = event.position;
}

void SwipeObject::OnDrag(const PointerEvent& event)
{
    if (!_swipeDetected && PassesSpeedTest(event.delta))
        SwipeDetected();
}

void SwipeObject::OnEndDrag(const PointerEvent& event)
{
    if (_swipeDetected)
        return;
    // Run before the distance test and on its own, so the last movement is counted and a fast
    // swipe sets its direction first; behind the || it could be skipped.
    const bool fast = PassesSpeedTest(event.delta);
    if (PassesDistanceTest(event.position - _pressDownPosition) || fast)
        SwipeDetected();
}

void SwipeObject::Start()
{
    const QSize screen = Device::Current().ScreenSize();
    _minSwipeDistance = ToScreenPixels(_minSwipeDistance, std::min(screen.width(), screen.height()));
    if (_dragSpeedForPageSwitch.x() > 0)
        _dragSpeedForPageSwitch.setX(ToScreenPixels(_dragSpeedForPageSwitch.x(), screen.width()));
}

void SwipeObject::SwipeDetected()
{
    _swipeDetected = true;
    if (_direction.x() < 0)
        emit swipeLeft();
    else if (_direction.x() > 0)
        emit swipeRight();

    if (_direction.y() > 0)
        emit swipeUp();
    else if (_direction.y() < 0)
        emit swipeDown();
}

bool SwipeObject::SwipeHorizontalOnDragSpeedTest(const SwipeTracker& drag)
{
    const qreal distance = drag.Distance().x();
    if (distance == 0 || std::abs(distance) < _dragSpeedForPageSwitch.x()
        || !drag.IsWithin(_maxTimeForFastSwipePageSwitch) || !Recognises(SwipeDirection::Horizontal))
        return false;
    // At a threshold of 120, a distance of -150 within the time gives -1, a swipe to the left.
    _direction.setX(distance > 0 ? 1 : -1);
    return true;
}

bool SwipeObject::PassesSpeedTest(QPointF movement)
{
    _drag.Add(movement);
    return Uses(SwipeMode::SpeedWhileDragging) && SwipeHorizontalOnDragSpeedTest(_drag);
}

bool SwipeObject::PassesDistanceTest(QPointF way)
{
    if (!Uses(SwipeMode::DistanceBetweenUpAndDown))
        return false;
    // A direction from the speed test stands, even when the whole way is too short.
    if (Recognises(SwipeDirection::Horizontal) && _direction.x() == 0)
        _direction.setX(SwipeTracker::Direction(way.x(), _minSwipeDistance));
    if (Recognises(SwipeDirection::Vertical))
        _direction.setY(SwipeTracker::Direction(way.y(), _minSwipeDistance));
    return !_direction.isNull();
}

} // namespace VONK::UI
