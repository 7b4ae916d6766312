/*
 * Turns touches, drag streams and the wheel into scrolling, zooming or events for the parent
 * scroll view. Update reports touches that begin or end, which starts or drops the pinch. When a
 * drag begins without a pinch, its direction and the visible edges decide whether the parent gets
 * it. Whichever view receives a drag sees the one virtual pointer, whose position all streams
 * advance together.
 */
#include "platform/device/Device.h"
#include "platform/ui/Input.h"
#include "widgets/zoom/PinchZoomObject.h"

using namespace Platform;

namespace VONK::Library::UI {

namespace {

constexpr qreal ZOOM_PER_NOTCH = 1.2;

int TouchCount()
{
    return int(Input::Current().Touches().size());
}

bool IsAtEdge(qreal movement, bool lowEdgeInBounds, bool highEdgeInBounds)
{
    // Moving right, by 12 say, uncovers what lies to the left; if the left edge is already in
    // view, there is nothing to uncover.
    return movement > 0 ? lowEdgeInBounds : highEdgeInBounds;
}

} // namespace

std::optional<PinchZoomObject::Pinch> PinchZoomObject::Pinch::Now()
{
    std::vector<Touch> down = Input::Current().Touches();
    // Touches that have just ended can still be in the list and must not count as fingers.
    std::erase_if(down, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    if (down.size() < 2)
        return std::nullopt;
    return Pinch{{down[0].id, down[1].id}, {down[0].position, down[1].position}};
}

void PinchZoomObject::OnPointerDown()
{
    if (!IsActiveAndEnabled())
        return;
    StopMovement();
    if (TouchCount() == 1) {
        _sendEventsToParent = false;
        // The virtual pointer starts at zero with the first finger, so its position is a sum of
        // movements and not a place on the screen.
        _dragPosition = {};
    }

    // While the parent has the drag, a second finger starts no pinch.
    _pinch = _sendEventsToParent ? std::nullopt : Pinch::Now();
    if (!_pinch)
        emit pointerDownEvent();
    else if (_markers && _visualizeTouches)
        _markers->SetVisible(true);
}

void PinchZoomObject::OnPointerUp()
{
    if (IsActiveAndEnabled() && TouchCount() <= 1)
        _sendEventsToParent = false;
}

void PinchZoomObject::OnBeginDrag(const PointerEvent& event)
{
    if (!IsActiveAndEnabled())
        return;
    // The count never exceeds the touches present, but is at least 1, so that a drag without
    // touches, as with a mouse, counts too.
    _dragEventCounts = std::min(_dragEventCounts + 1, std::max(TouchCount(), 1));
    if (!_pinch && _parentScrollRect)
        _sendEventsToParent = BelongsToParent(event.delta);

    const PointerEvent pointer = AsVirtualPointer(event, event.delta);
    if (IsForwarding())
        _parentScrollRect->OnBeginDrag(pointer);
    else
        ScrollRect::OnBeginDrag(pointer);
    emit dragBegan();
}

void PinchZoomObject::OnDrag(const PointerEvent& event)
{
    if (!IsActiveAndEnabled())
        return;
    if (IsForwarding()) {
        _parentScrollRect->OnDrag(AsVirtualPointer(event, event.delta));
    } else if (const auto pinch = _pinch ? Pinch::Now() : std::nullopt) {
        // Both fingers send drags. One that finds the fingers where the last step left them gives
        // no movement and is not passed on.
        if (const QPointF movement = StepPinch(*pinch); !movement.isNull())
            ScrollRect::OnDrag(AsVirtualPointer(event, movement));
    } else {
        ScrollRect::OnDrag(AsVirtualPointer(event, event.delta));
    }
    emit drag();
}

void PinchZoomObject::OnEndDrag(const PointerEvent& event)
{
    if (!IsActiveAndEnabled())
        return;
    _dragEventCounts = std::max(_dragEventCounts - 1, 0);

    const PointerEvent pointer = AsVirtualPointer(event, event.delta);
    // The first stream to end closes the parent's drag. This view's own drag ends only when the
    // last stream does.
    if (std::exchange(_sendEventsToParent, false) && _parentScrollRect)
        _parentScrollRect->OnEndDrag(pointer);
    else if (_dragEventCounts == 0)
        ScrollRect::OnEndDrag(pointer);
    emit dragEnded();
}

bool PinchZoomObject::OnWheel(const PointerEvent& event)
{
    if (!event.modifiers.testFlag(Qt::ControlModifier))
        return ScrollRect::OnWheel(event);
    StopMovement();
    // Notches multiply: two give 1.44, and one backwards gives about 0.83. No drag is running, so
    // the returned shift is not needed.
    ZoomAbout(ZoomCenter(event.position), std::pow(ZOOM_PER_NOTCH, event.wheelDelta.y()));
    return true;
}

void PinchZoomObject::Update()
{
    for (const Touch& touch : Input::Current().Touches()) {
        if (touch.phase == TouchPhase::Began)
            OnPointerDown();
        else if (touch.phase == TouchPhase::Ended)
            OnPointerUp();
    }
    // With fewer than two fingers left, the remaining one scrolls as a plain drag.
    if (_pinch && !Pinch::Now())
        _pinch.reset();

    // This comes before AdvanceMove, which drops the move as soon as it sees a velocity.
    if (_dragEventCounts >= 1)
        SetVelocity({});
    if (_move)
        AdvanceMove();
}

QPointF PinchZoomObject::StepPinch(const Pinch& pinch)
{
    // When a third finger takes the place of one that has lifted, the pinch starts afresh from there.
    const Pinch last = *std::exchange(_pinch, pinch);
    if (last.ids != pinch.ids)
        return {};

    // Fingers 100 pixels apart that spread to 120 give 1.2. If they lay on one point before, the
    // scale stays as it is.
    const qreal ratio = last.span.length() > 0 ? pinch.span.length() / last.span.length() : 1;
    const QPointF pan = pinch.span.center() - last.span.center();
    return pan + ZoomAbout(ZoomCenter(last.span.center()), ratio);
}

QPointF PinchZoomObject::ZoomCenter(QPointF pointerCenter) const
{
    const QRectF screen(QPointF(), Device::Current().ScreenSize());
    return _zoomMode == PinchZoomMode::ScreenCenter ? screen.center() : pointerCenter;
}

PointerEvent PinchZoomObject::AsVirtualPointer(PointerEvent event, QPointF movement)
{
    // Call this once per event, since each call adds the movement to the shared position.
    _dragPosition += movement;
    event.position = _dragPosition;
    event.delta = movement;
    return event;
}

bool PinchZoomObject::BelongsToParent(QPointF movement) const
{
    const auto edges = InBoundsInfo::GetInBoundsInfo(*_bordersRectTransform, *Content());
    const qreal sideways = std::abs(movement.x());
    const qreal upright = std::abs(movement.y());

    // Another finger's drag that is with the parent stays there, so that the parent hears of its end.
    if (_sendEventsToParent)
        return true;
    // The larger direction decides: (12, 3) asks a horizontal parent's left edge. An exact
    // diagonal such as (5, 5) passes neither test and stays with this view.
    if (_parentScrollRect->Horizontal() && sideways > upright)
        return IsAtEdge(movement.x(), edges.LeftIsInBounds(), edges.RightIsInBounds());
    return _parentScrollRect->Vertical() && sideways < upright
           && IsAtEdge(movement.y(), edges.BottomIsInBounds(), edges.TopIsInBounds());
}

} // namespace VONK::Library::UI
