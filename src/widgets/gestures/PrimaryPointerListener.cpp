/*
 * Turns the front touch of each frame into at most one hook call. A press starts a gesture, a move
 * past the threshold makes it a drag, and a release or a cancel ends it, the cancel without
 * telling the hooks.
 */
#include "widgets/gestures/PrimaryPointerListener.h"

#include "platform/ui/Input.h"

using namespace Platform;

namespace VONK::Library::Utils {

void PrimaryPointerListener::Update()
{
    const Input& input = Input::Current();
    if (input.Touches().empty())
        return;

    // The hooks get copies, since a receiver may disable this component.
    const Touch touch = input.Touches().front();
    if (touch.phase == TouchPhase::Began) {
        _gesture = {touch.id, touch.position, Object()->ContainsScreenPoint(touch.position)};
        OnPressed(Gesture(*_gesture));
        return;
    }
    // If another finger moves to the front, its id differs from that of the press and it is
    // ignored.
    if (!_gesture || _gesture->touchId != touch.id)
        return;

    const Gesture gesture = *_gesture;
    const QPointF way = touch.position - gesture.downPosition;
    if (touch.phase == TouchPhase::Canceled) {
        _gesture.reset();
    } else if (touch.phase == TouchPhase::Ended) {
        _gesture.reset();
        OnReleased(gesture, Object()->ContainsScreenPoint(touch.position));
    } else if (gesture.wasDragged) {
        OnDragged(gesture);
    } else if (std::hypot(way.x(), way.y()) > input.DragThreshold()) {
        _gesture->wasDragged = true;
        OnDragBegan(gesture, way);
    }
}

} // namespace VONK::Library::Utils
