/*
 * Scrolls a content item inside a viewport by changing the content's anchored position. Drags, the
 * wheel and calls for a certain position move it at once, while LateUpdate does what takes time:
 * it measures the speed during a drag, and otherwise lets the content coast and return from beyond
 * an edge. Overshoot sets the limits, as the correction that would bring the content back, zero
 * while it is within them.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/scene/Time.h"

#include <cmath>

namespace Platform {

namespace {

constexpr qreal AT_REST = 0.05;
constexpr qreal SLOWEST_FLING = 8;
constexpr double VELOCITY_MEMORY = 0.04;
constexpr double BRAKING_BEYOND_EDGE = 0.03;

// How much of a pull beyond the edge shows: half at first, and never more than the viewport's size.
qreal Stretch(qreal pull, qreal viewSize)
{
    // A pull of 100 in a view of 200 shows 50 / 1.25 = 40, one of 400 shows 100. The sign is kept.
    return viewSize > 0 ? pull / 2 / (1 + std::abs(pull) / 2 / viewSize) : 0;
}

qreal OvershootAlong(qreal contentStart, qreal contentSize, qreal viewStart, qreal viewSize)
{
    // Content may not start after the view starts, nor end before it ends. With a view from 0 to
    // 100 and content 300 long, a start of 20 gives -20 and a start of -230 gives 30. The content
    // must be at least as long as the view, which ContentBounds sees to.
    const qreal overshoot =
        std::max(viewStart + viewSize - contentSize, std::min(contentStart, viewStart)) - contentStart;
    return std::abs(overshoot) < 1e-3 ? 0 : overshoot;
}

qreal Share(qreal scrolled, qreal range, qreal whenNothingIsHidden)
{
    return range > AT_REST ? scrolled / range : whenNothingIsHidden;
}

} // namespace

QPointF ScrollRect::NormalizedPosition() const
{
    if (!_content)
        return {0, 1};
    const QRectF view = Viewport()->Rect();
    const QRectF bounds = ContentBounds();
    return {Share(view.x() - bounds.x(), bounds.width() - view.width(), 0),
            Share(view.y() - bounds.y(), bounds.height() - view.height(), 1)};
}

void ScrollRect::SetNormalizedPosition(QPointF position)
{
    SetHorizontalNormalizedPosition(position.x());
    SetVerticalNormalizedPosition(position.y());
}

void ScrollRect::OnBeginDrag(const PointerEvent& event)
{
    if (!_content || !IsActiveAndEnabled())
        return;
    _dragging = true;
    // OnDrag measures from this start and not from step to step, so the stretch at an edge does
    // not add up to a gap between finger and content.
    _pointerStart = Viewport()->ScreenToLocal(event.position);
    _contentStart = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    if (!_dragging || !_content)
        return;
    const QPointF wanted = _contentStart + Viewport()->ScreenToLocal(event.position) - _pointerStart;
    const QPointF movement = wanted - _content->AnchoredPosition();
    const QPointF overshoot = Overshoot(movement);

    QPointF stretch;
    if (_movement == MovementType::Elastic)
        stretch = {Stretch(overshoot.x(), Viewport()->width()), Stretch(overshoot.y(), Viewport()->height())};
    // Movement plus overshoot would stop at the edge; taking off the stretch, which has the same
    // sign, leaves the content a little beyond it.
    MoveBy(movement + overshoot - stretch);
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/)
{
    _springing = std::exchange(_dragging, false);
}

bool ScrollRect::OnWheel(const PointerEvent& event)
{
    // Movement along a disabled axis becomes zero here, so the event can go on to an outer
    // handler.
    const QPointF movement = AlongAxes(QPointF(event.wheelDelta.x(), -event.wheelDelta.y()) * _wheelStep);
    if (!_content || movement.isNull())
        return false;
    StopMovement();
    MoveBy(movement + Overshoot(movement));
    return true;
}

void ScrollRect::LateUpdate()
{
    const double seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0)
        return;

    if (!_dragging) {
        Coast(seconds);
    } else if (_inertia) {
        const QPointF measured = (_content->AnchoredPosition() - _lastPosition) / seconds;
        // A running average that does not depend on the frame length. A finger held still for 0.2
        // s leaves exp(-5) of its speed, under 1 %, so a rest before letting go all but ends the
        // fling.
        _velocity = measured + (_velocity - measured) * std::exp(-seconds / VELOCITY_MEMORY);
    }

    if (std::exchange(_lastPosition, _content->AnchoredPosition()) != _content->AnchoredPosition())
        emit scrolled();
}

void ScrollRect::OnDisable()
{
    _dragging = false;
    _springing = false;
    _velocity = {};
}

QRectF ScrollRect::ContentBounds() const
{
    const QRectF bounds = _content->RectIn(*Viewport());
    const QSizeF padded = bounds.size().expandedTo(Viewport()->size());
    const QSizeF padding = padded - bounds.size();
    const QPointF pivot = _content->Pivot();
    // The pivot shares out the padding: content 140 high in a view of 200, with a pivot y of 1,
    // gets all 60 below it and so rests at the top.
    return {QPointF(bounds.x() - padding.width() * pivot.x(), bounds.y() - padding.height() * pivot.y()), padded};
}

QPointF ScrollRect::Overshoot(QPointF movement) const
{
    if (_movement == MovementType::Unrestricted)
        return {};
    const QRectF view = Viewport()->Rect();
    const QRectF bounds = ContentBounds().translated(movement);
    return AlongAxes({OvershootAlong(bounds.x(), bounds.width(), view.x(), view.width()),
                      OvershootAlong(bounds.y(), bounds.height(), view.y(), view.height())});
}

QPointF ScrollRect::AlongAxes(QPointF movement) const
{
    return {_horizontal ? movement.x() : 0, _vertical ? movement.y() : 0};
}

void ScrollRect::MoveBy(QPointF movement)
{
    _content->SetAnchoredPosition(_content->AnchoredPosition() + AlongAxes(movement));
}

void ScrollRect::ScrollTo(qreal normalized, Qt::Orientation axis)
{
    if (!_content)
        return;
    const QRectF view = Viewport()->Rect();
    const QRectF bounds = ContentBounds();
    const QPointF position = _content->AnchoredPosition();
    if (axis == Qt::Horizontal) {
        // The start of the bounds goes to the view's start less the wanted share of the hidden
        // length.
        _content->SetAnchoredX(position.x() + view.x() - normalized * (bounds.width() - view.width()) - bounds.x());
        _velocity.setX(0);
    } else {
        _content->SetAnchoredY(position.y() + view.y() - normalized * (bounds.height() - view.height()) - bounds.y());
        _velocity.setY(0);
    }
}

void ScrollRect::Reveal(QQuickItem* item, QRectF rect)
{
    if (!_content || !item || !_vertical)
        return;
    const QRectF wanted = item->mapRectToItem(Viewport(), rect);
    // In a viewport 200 high, a rect from 180 to 230 moves the content up by 30. If it sticks out
    // at both ends, the lower end wins.
    const qreal below = wanted.bottom() - Viewport()->height();
    const qreal above = -wanted.top();
    // Qt's y points down, the content's position up. Bounds that have not grown yet are put right in LateUpdate.
    const qreal movement = below > 0 ? below : above > 0 ? -above : 0;
    if (movement == 0)
        return;
    _velocity = {};
    MoveBy({0, movement});
}

void ScrollRect::Coast(double seconds)
{
    if (!_inertia || _velocity.manhattanLength() < SLOWEST_FLING)
        _velocity = {};
    // The rate is the part of the speed left after one second: 0.25 leaves half after 0.5 s,
    // however many frames that takes.
    _velocity *= std::pow(_decelerationRate, seconds);
    MoveBy(_velocity * seconds);

    // Only the reader's own movement springs back. Content that has shrunk is put right at once.
    const QPointF overshoot = Overshoot({});
    _springing = _movement == MovementType::Elastic && (_springing || !_velocity.isNull())
                 && overshoot.manhattanLength() > AT_REST;
    // With an elasticity of 0.1, a frame of 0.016 s closes about 15 % of the gap. Once the gap is
    // down to AT_REST, springing is off and the remainder goes in one step.
    MoveBy(_springing ? overshoot * (1 - std::exp(-seconds / _elasticity)) : overshoot);

    // Speed beyond an edge fades while springing and otherwise stops at once, on that axis alone.
    const double braking = _springing ? std::exp(-seconds / BRAKING_BEYOND_EDGE) : 0;
    if (overshoot.x() != 0)
        _velocity.rx() *= braking;
    if (overshoot.y() != 0)
        _velocity.ry() *= braking;
}

} // namespace Platform
