/*
 * Routes a drag either to this view or to the one around it, and raises the drag signals in both
 * cases. OnBeginDrag() decides once, and the flag it sets steers the later events.
 */
#include "widgets/carousel/ScrollRectExtended.h"

using namespace Platform;

void ScrollRectExtended::OnBeginDrag(const PointerEvent& event)
{
    _sendEventsToParent = _parentScrollRect && BelongsToParent(event.delta);
    if (_sendEventsToParent)
        _parentScrollRect->OnBeginDrag(event);
    else
        ScrollRect::OnBeginDrag(event);
    emit onDragStart(event);
}

void ScrollRectExtended::OnDrag(const PointerEvent& event)
{
    if (_sendEventsToParent && _parentScrollRect)
        _parentScrollRect->OnDrag(event);
    else
        ScrollRect::OnDrag(event);
    emit onDragging(event);
}

void ScrollRectExtended::OnEndDrag(const PointerEvent& event)
{
    // Clears the flag for the next drag. If the parent has gone meanwhile, this view takes the
    // event.
    if (std::exchange(_sendEventsToParent, false) && _parentScrollRect)
        _parentScrollRect->OnEndDrag(event);
    else
        ScrollRect::OnEndDrag(event);
    emit onDragEnd(event);
}

void ScrollRectExtended::Start()
{
    if (const SceneObject* above = Object()->Parent(); above && !_parentScrollRect)
        _parentScrollRect = above->GetComponentInParent<ScrollRect>();
}

bool ScrollRectExtended::BelongsToParent(QPointF movement) const
{
    // Both comparisons are strict, so an exact diagonal stays here. A first movement of (10, 3)
    // goes to a horizontal parent of a vertical view.
    const qreal sideways = std::abs(movement.x());
    const qreal upright = std::abs(movement.y());
    if (_parentScrollRect->Horizontal() && Vertical())
        return sideways > upright;
    return _parentScrollRect->Vertical() && Horizontal() && sideways < upright;
}
