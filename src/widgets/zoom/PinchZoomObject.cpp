/*
 * Holds the zoom view's scale, its pivot handling and its timed moves. Every zoom step goes
 * through ZoomAbout, which scales within the limits and then shifts the content so that the chosen
 * screen point stays put. A move only records its start and goal; Update advances it frame by
 * frame until it arrives or a scroll velocity ends it.
 */
#include "widgets/zoom/PinchZoomObject.h"

#include "platform/scene/Time.h"

using namespace Platform;

namespace VONK::Library::UI {

void PinchZoomObject::SetVisualizeTouches(bool visualize)
{
    _visualizeTouches = visualize;
    // The target is known only once the view has started.
    if (!_started)
        return;
    if (visualize && !_markers)
        _markers.emplace(Target());
    if (_markers)
        _markers->SetVisible(visualize);
}

void PinchZoomObject::SetScale(qreal scale)
{
    Target().SetLocalScale(scale < _scaleMin ? _scaleMin : std::min(scale, _scaleMax));
}

void PinchZoomObject::SetScaleMin(qreal scale)
{
    _scaleMin = scale;
    SetScale(Scale());
}

void PinchZoomObject::SetScaleMax(qreal scale)
{
    _scaleMax = scale;
    SetScale(Scale());
}

void PinchZoomObject::ResetScale()
{
    // ScaleInit goes in as it is, without the limits that SetScale applies.
    Target().SetLocalScale(ScaleInit);
}

void PinchZoomObject::ResetPosition()
{
    CenterPivot();
    SetNormalizedPosition({0.5, 0.5});
}

void PinchZoomObject::MoveContentPointToViewportCenter(QPointF localPoint, bool autoCalculateScale)
{
    MoveContentPointToViewportCenter(localPoint, _defaultMoveTime, autoCalculateScale);
}

void PinchZoomObject::MoveContentPointToViewportCenter(QPointF localPoint, double time, bool autoCalculateScale)
{
    StopMovement();
    // The content moves opposite to the point: x 100 at scale 2 leads to -200, or to -100 without
    // the scale.
    _move = Move{Target().AnchoredPosition(), -localPoint * (autoCalculateScale ? Scale() : 1), time};
}

void PinchZoomObject::StopMovement()
{
    _move.reset();
    ScrollRect::StopMovement();
}

void PinchZoomObject::Awake()
{
    if (!_bordersRectTransform)
        _bordersRectTransform = Object();
    // The search starts at the parent, because this object is a scroll view itself.
    if (const SceneObject* above = Object()->Parent(); above && !_parentScrollRect)
        _parentScrollRect = above->GetComponentInParent<ScrollRect>();
    // Called for its side effect: it settles the content, which BelongsToParent dereferences
    // unchecked.
    Target();
    if (_resetPositionOnWake)
        ResetPosition();
}

void PinchZoomObject::Start()
{
    if (_resetPositionOnWake)
        ResetPosition();
    _started = true;
    if (_visualizeTouches && !_markers)
        _markers.emplace(Target());
}

void PinchZoomObject::LateUpdate()
{
    if (_pinch && _markers && _visualizeTouches)
        _markers->Follow(_pinch->span.p1(), _pinch->span.p2(), ZoomCenter(_pinch->span.center()));
    ScrollRect::LateUpdate();
}

void PinchZoomObject::OnDisable()
{
    ScrollRect::OnDisable();
    _pinch.reset();
    _sendEventsToParent = false;
    // OnEndDrag returns early on a disabled view, so a count left here would never fall and Update
    // would keep cancelling the velocity.
    _dragEventCounts = 0;
}

SceneObject& PinchZoomObject::Target()
{
    if (!Content())
        SetContent(Object()->ChildCount() > 0 ? Object()->Child(0) : Object());
    return *Content();
}

void PinchZoomObject::CenterPivot()
{
    constexpr QPointF CENTER(0.5, 0.5);
    SceneObject& target = Target();
    if (target.Pivot() == CENTER)
        return;
    // A new pivot changes which point the position refers to, so the centre's screen place is
    // taken before and restored after.
    const QPointF center = target.LocalToScreen(target.Rect().center());
    target.SetPivot(CENTER);
    target.SetScreenPosition(center);
}

QPointF PinchZoomObject::ZoomAbout(QPointF screenPoint, qreal ratio)
{
    CenterPivot();
    SceneObject& target = Target();
    const QPointF held = target.ScreenToLocal(screenPoint);
    SetScale(Scale() * ratio);

    // With the content's centre at x 500 and the point at 700, going from scale 1 to 1.2 carries
    // the held spot to 740, so the shift is -40. At a scale limit nothing grows and the shift is
    // 0.
    const QPointF shift = screenPoint - target.LocalToScreen(held);
    target.SetScreenPosition(target.ScreenPosition() + shift);
    emit zoomed();
    return shift;
}

void PinchZoomObject::AdvanceMove()
{
    if (!Velocity().isNull()) {
        _move.reset();
        return;
    }
    _move->elapsed += Time::Delta();
    // A duration of 0 arrives at once, so the division below is not reached.
    const bool arrived = _move->elapsed + Time::TOLERANCE >= _move->duration;
    const double time = arrived ? 1 : _move->elapsed / _move->duration;
    // Eases in and out: a quarter of the time covers about 0.156 of the way, half the time exactly
    // half.
    const double eased = time * time * (3 - 2 * time);
    const QPointF position = _move->from + (_move->to - _move->from) * eased;
    if (arrived)
        _move.reset();
    Target().SetAnchoredPosition(position);
}

} // namespace VONK::Library::UI
