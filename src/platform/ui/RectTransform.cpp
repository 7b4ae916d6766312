/*
 * Keeps an item's Qt geometry and its anchored geometry in step, in both directions. Setters store
 * anchors, pivot, position or size delta and call Place, which writes x, y, width and height;
 * geometryChange goes the other way and reads a change made through Qt back into the stored
 * values. The flag _placing marks the class's own writes, so that they are not read back. Place
 * does nothing until the component is complete, and componentComplete then decides which side
 * wins.
 */
#include "platform/ui/RectTransform.h"

#include "platform/device/Device.h"

#include <QMatrix4x4>
#include <QScopedValueRollback>

namespace Platform {

namespace {

QPointF Upwards(QPointF offset)
{
    return {offset.x(), -offset.y()};
}

QPointF Scaled(QSizeF size, QPointF factors)
{
    return {size.width() * factors.x(), size.height() * factors.y()};
}

struct Frame {
    QPointF anchorMin;
    QPointF anchorMax;
    QPointF pivot;
};

Frame FrameOf(RectTransform::Placement placement)
{
    using enum RectTransform::Placement;
    switch (placement) {
    case Fill:
        return {{0, 0}, {1, 1}, {0.5, 0.5}};
    case Top:
        return {{0, 1}, {1, 1}, {0.5, 1}};
    case Bottom:
        return {{0, 0}, {1, 0}, {0.5, 0}};
    case Left:
        return {{0, 0}, {0, 1}, {0, 0.5}};
    case Right:
        return {{1, 0}, {1, 1}, {1, 0.5}};
    case Center:
        return {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}};
    case Custom:
        break;
    }
    // The same top left corner as the members' defaults: y counts upwards, so 1 is the top.
    return {{0, 1}, {0, 1}, {0, 1}};
}

} // namespace

// An item's own scale knows only nine origins.
class RectTransform::PivotScale final : public QQuickTransform {
public:
    explicit PivotScale(RectTransform& owner) : QQuickTransform(&owner), _owner(owner) { appendToItem(&owner); }

    using QQuickTransform::update;

    void applyTo(QMatrix4x4* matrix) const override
    {
        const QVector3D pivot(_owner.PivotInItem());
        matrix->translate(pivot);
        matrix->scale(float(_owner._localScale.x()), float(_owner._localScale.y()));
        matrix->translate(-pivot);
    }

private:
    RectTransform& _owner;
};

QPointF FlipScreenY(QPointF point)
{
    // Its own inverse: on a screen 800 high, 100 becomes 700 and 700 becomes 100.
    return {point.x(), Device::Current().ScreenSize().height() - point.y()};
}

void RectTransform::SetPlacement(Placement placement)
{
    const Frame frame = FrameOf(placement);
    _placement = placement;
    _pivot = frame.pivot;
    SetAnchors(frame.anchorMin, frame.anchorMax);
}

void RectTransform::SetAnchors(QPointF min, QPointF max)
{
    _anchorMin = min;
    _anchorMax = max;
    _anchored = true;
    FollowParent();
    emit frameChanged();
}

void RectTransform::SetPivot(QPointF pivot)
{
    _pivot = pivot;
    Place();
    emit frameChanged();
}

void RectTransform::SetAnchoredPosition(QPointF position)
{
    // Set even when the value is the same: a scene that gives (0, 0) wants that place, and
    // componentComplete must not replace it with one read from x and y.
    _positionGiven = true;
    if (std::exchange(_anchoredPosition, position) == position)
        return;
    Place();
    emit anchoredPositionChanged();
}

void RectTransform::SetSizeDelta(QSizeF delta)
{
    _sizeDelta = delta;
    if (isComponentComplete())
        SetSize(AnchorSpan() + delta);
}

void RectTransform::SetWidth(qreal width)
{
    // Has to be stored before Place, which computes a stretched item's width from it and would
    // otherwise undo the resize. In a parent 300 wide with anchors at 0 and 1, a width of 280
    // gives -20.
    _sizeDelta.setWidth(width - AnchorSpan().width());
    const QScopedValueRollback placing(_placing, true);
    setWidth(width);
    Place();
}

void RectTransform::SetHeight(qreal height)
{
    _sizeDelta.setHeight(height - AnchorSpan().height());
    const QScopedValueRollback placing(_placing, true);
    setHeight(height);
    Place();
}

void RectTransform::SetSize(QSizeF size)
{
    SetWidth(size.width());
    SetHeight(size.height());
}

QPointF RectTransform::OffsetMin() const
{
    // With a size delta of -20, a pivot of 0.5 and a position of 0 this is 10, so the left edge
    // lies ten units inside its anchor. OffsetMax then gives -10.
    return _anchoredPosition - Scaled(SizeDelta(), _pivot);
}

QPointF RectTransform::OffsetMax() const
{
    return _anchoredPosition + Scaled(SizeDelta(), QPointF(1, 1) - _pivot);
}

void RectTransform::SetOffsets(QPointF min, QPointF max)
{
    const QSizeF delta(max.x() - min.x(), max.y() - min.y());
    SetSizeDelta(delta);
    SetAnchoredPosition(min + Scaled(delta, _pivot));
}

QPointF RectTransform::LocalPosition() const
{
    const auto* above = qobject_cast<RectTransform*>(parentItem());
    // Below a parent of another type this counts from the parent's top left corner.
    return Upwards(position() + PivotInItem() - (above ? above->PivotInItem() : QPointF()));
}

void RectTransform::SetLocalScale(QPointF scale)
{
    if (std::exchange(_localScale, scale) == scale)
        return;
    if (!_pivotScale)
        _pivotScale = new PivotScale(*this);
    _pivotScale->update();
    emit localScaleChanged();
}

QPointF RectTransform::LocalToScreen(QPointF local) const
{
    return FlipScreenY(mapToScene(PivotInItem() + Upwards(local)));
}

QPointF RectTransform::ScreenToLocal(QPointF screen) const
{
    return Upwards(mapFromScene(FlipScreenY(screen)) - PivotInItem());
}

std::array<QPointF, 4> RectTransform::ScreenCorners() const
{
    const auto onScreen = [this](qreal x, qreal y) { return FlipScreenY(mapToScene({x, y})); };
    // In the order of Corner. Each corner is mapped by itself, so a rotation or scale shows in the
    // result.
    return {onScreen(0, height()), onScreen(0, 0), onScreen(width(), 0), onScreen(width(), height())};
}

void RectTransform::SetScreenPosition(QPointF screen)
{
    if (const QQuickItem* above = parentItem())
        SetAnchoredPosition(Upwards(above->mapFromScene(FlipScreenY(screen)) - AnchorInParent()));
}

QRectF RectTransform::RectIn(const RectTransform& other) const
{
    const QRectF inItem = mapRectToItem(&other, {QPointF(), size()});
    // Qt's bottom edge is the lowest y here. If the other's pivot is at its top and this item
    // reaches from 20 to 50 below that, y is -50 and the height 30.
    return {Upwards(inItem.bottomLeft() - other.PivotInItem()), inItem.size()};
}

void RectTransform::componentComplete()
{
    QQuickItem::componentComplete();
    // Values given in the scene win over x and y. Without them the anchored position is read from
    // where Qt has put the item.
    if (_anchored || _positionGiven)
        Place();
    else
        TakeOverPosition();
}

void RectTransform::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    if (_pivotScale)
        _pivotScale->update();

    // Somebody has moved or resized the item in Qt's terms.
    if (!_placing && isComponentComplete()) {
        if (_anchored && newGeometry.topLeft() == oldGeometry.topLeft()) {
            // Only the axis that changed: on the other the parent may already have a new size that
            // this item has not followed yet, and the delta would come out wrong.
            if (newGeometry.width() != oldGeometry.width())
                _sizeDelta.setWidth(SizeDelta().width());
            if (newGeometry.height() != oldGeometry.height())
                _sizeDelta.setHeight(SizeDelta().height());
            QQuickItem::geometryChange(newGeometry, oldGeometry);
            Place();
            return;
        }
        TakeOverPosition();
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void RectTransform::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged && _anchored)
        FollowParent();
}

QSizeF RectTransform::AnchorSpan() const
{
    const QPointF span = Scaled(ParentSize(), _anchorMax - _anchorMin);
    return {span.x(), span.y()};
}

QPointF RectTransform::AnchorInParent() const
{
    // The anchor point lies between the two anchors, at the pivot's share of the way.
    const QPointF fromBottom = Scaled(ParentSize(), _anchorMin) + Scaled(AnchorSpan(), _pivot);
    return {fromBottom.x(), ParentSize().height() - fromBottom.y()};
}

void RectTransform::FollowParent()
{
    // The old parent's size must no longer move this item.
    for (const auto& connection : _parentConnections)
        disconnect(connection);
    if (const QQuickItem* above = parentItem()) {
        _parentConnections = {connect(above, &QQuickItem::widthChanged, this, &RectTransform::Place),
                              connect(above, &QQuickItem::heightChanged, this, &RectTransform::Place)};
        Place();
    }
}

void RectTransform::Place()
{
    // A scene file sets its values in no particular order.
    if (!isComponentComplete())
        return;

    const QScopedValueRollback placing(_placing, true);
    if (_anchorMin.x() != _anchorMax.x())
        setWidth(AnchorSpan().width() + _sizeDelta.width());
    if (_anchorMin.y() != _anchorMax.y())
        setHeight(AnchorSpan().height() + _sizeDelta.height());
    // Comes after the size, since PivotInItem depends on it. At Right in a parent 300 wide, a
    // width of 50 and a position of -10 give x = 300 - 10 - 50 = 240.
    setPosition(AnchorInParent() + Upwards(_anchoredPosition) - PivotInItem());
    if (_pivotScale)
        _pivotScale->update();
}

void RectTransform::TakeOverPosition()
{
    // The formula in Place, solved for the anchored position.
    const QPointF anchored = Upwards(position() + PivotInItem() - AnchorInParent());
    if (std::exchange(_anchoredPosition, anchored) != anchored)
        emit anchoredPositionChanged();
}

} // namespace Platform
