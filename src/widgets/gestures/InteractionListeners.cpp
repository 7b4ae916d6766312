/*
 * Turns the stages of a followed gesture into signals, split by the side of the press or, for a
 * release, of the pointer. The namespaced listener calls the global one of the same name, so
 * clicks and drag beginnings are still emitted beside its own signals.
 */
#include "widgets/gestures/InteractionListeners.h"

void RectTransformPressDownListener::OnPressed(const Gesture& gesture)
{
    emit gesture.downInside ? pressDownInside() : pressDownOutside();
}

void RectTransformInteractionListener::OnDragBegan(const Gesture& gesture, QPointF /*way*/)
{
    emit gesture.downInside ? dragBeginInside() : dragBeginOutside();
}

void RectTransformInteractionListener::OnReleased(const Gesture& gesture, bool inside)
{
    if (!gesture.wasDragged && inside == gesture.downInside)
        emit inside ? clickInside() : clickOutside();
}

namespace VONK::Library::Utils {

void RectTransformInteractionListener::OnPressed(const Gesture& gesture)
{
    emit gesture.downInside ? pointerDownInside() : pointerDownOutside();
}

void RectTransformInteractionListener::OnDragBegan(const Gesture& gesture, QPointF way)
{
    ::RectTransformInteractionListener::OnDragBegan(gesture, way);
    if (gesture.downInside)
        emit swipeInside(way);
}

void RectTransformInteractionListener::OnDragged(const Gesture& gesture)
{
    emit gesture.downInside ? dragInSide() : dragOutside();
}

void RectTransformInteractionListener::OnReleased(const Gesture& gesture, bool inside)
{
    // A release gives the pointer-up first, then at most one of a click and a drag end, since one
    // needs wasDragged false and the other true.
    emit inside ? pointerUpInside() : pointerUpOutside();
    ::RectTransformInteractionListener::OnReleased(gesture, inside);
    if (gesture.wasDragged && inside == gesture.downInside)
        emit inside ? dragEndInSide() : dragEndOutside();
}

} // namespace VONK::Library::Utils
