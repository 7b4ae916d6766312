#pragma once

#include <QQuickItem>

#include <array>

namespace Platform {

/// An item's geometry in the terms that the app's logic uses: anchors, a pivot, and y pointing up. This is the one
/// place where y is flipped. The item's x, y, width and height always agree with it, also while it is inactive.
///
/// There are two ways to place one in a scene:
///  - Qt's way, with anchors, layouts or x and y. The default anchors and pivot are the top left corner, so
///    AnchoredPosition() is then (x, -y).
///  - With `placement` (or anchorMin and anchorMax). It then follows its parent by itself, and is free for C++ to move.
///    Use this for whatever slides, and no Qt anchors with it.
class RectTransform : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Placement placement READ CurrentPlacement WRITE SetPlacement NOTIFY frameChanged)
    Q_PROPERTY(QPointF anchorMin READ AnchorMin WRITE SetAnchorMin NOTIFY frameChanged)
    Q_PROPERTY(QPointF anchorMax READ AnchorMax WRITE SetAnchorMax NOTIFY frameChanged)
    Q_PROPERTY(QPointF pivot READ Pivot WRITE SetPivot NOTIFY frameChanged)
    Q_PROPERTY(QPointF anchoredPosition READ AnchoredPosition WRITE SetAnchoredPosition NOTIFY anchoredPositionChanged)
    Q_PROPERTY(QSizeF sizeDelta READ SizeDelta WRITE SetSizeDelta)
    Q_PROPERTY(QPointF localScale READ LocalScale WRITE SetLocalScale NOTIFY localScaleChanged)

public:
    /// Common anchors with their pivots. Top and Bottom span the parent's width, Left and Right its height.
    enum class Placement { Custom, Fill, Top, Bottom, Left, Right, Center };
    Q_ENUM(Placement)

    /// Indices into ScreenCorners().
    enum Corner { BottomLeft, TopLeft, TopRight, BottomRight };

    Placement CurrentPlacement() const { return _placement; }
    void SetPlacement(Placement placement);

    /// Changing these three keeps the anchored position, and so may move the rectangle.
    QPointF AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(QPointF anchor) { SetAnchors(anchor, _anchorMax); }
    QPointF AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(QPointF anchor) { SetAnchors(_anchorMin, anchor); }
    QPointF Pivot() const { return _pivot; }
    void SetPivot(QPointF pivot);
    void SetAnchors(QPointF min, QPointF max);

    /// From the anchors to the pivot, in the parent's units.
    QPointF AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(QPointF position);
    void SetAnchoredX(qreal x) { SetAnchoredPosition({x, _anchoredPosition.y()}); }
    void SetAnchoredY(qreal y) { SetAnchoredPosition({_anchoredPosition.x(), y}); }

    /// The size less the distance between the anchors.
    QSizeF SizeDelta() const { return size() - AnchorSpan(); }
    void SetSizeDelta(QSizeF delta);

    /// Resizing leaves the pivot where it is.
    void SetWidth(qreal width);
    void SetHeight(qreal height);
    void SetSize(QSizeF size);

    /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
    QPointF OffsetMin() const;
    QPointF OffsetMax() const;
    void SetOffsets(QPointF min, QPointF max);

    /// From the parent's pivot to this one.
    QPointF LocalPosition() const;
    void SetLocalPosition(QPointF position) { SetAnchoredPosition(_anchoredPosition + position - LocalPosition()); }

    /// About the pivot.
    QPointF LocalScale() const { return _localScale; }
    void SetLocalScale(QPointF scale);
    void SetLocalScale(qreal scale) { SetLocalScale({scale, scale}); }

    /// In local coordinates: the origin is the pivot, and (x, y) is the lower left corner. So the top edge is
    /// y() + height(), whatever QRectF calls it.
    QRectF Rect() const { return {-_pivot.x() * width(), -_pivot.y() * height(), width(), height()}; }

    /// Screen points are pixels from the screen's lower left corner.
    QPointF LocalToScreen(QPointF local) const;
    QPointF ScreenToLocal(QPointF screen) const;
    std::array<QPointF, 4> ScreenCorners() const;
    bool ContainsScreenPoint(QPointF screen) const { return Rect().contains(ScreenToLocal(screen)); }
    QPointF ScreenPosition() const { return LocalToScreen({}); }
    void SetScreenPosition(QPointF screen);

    /// This rectangle's bounds in another's local coordinates.
    QRectF RectIn(const RectTransform& other) const;

signals:
    void frameChanged();
    void anchoredPositionChanged();
    void localScaleChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    class PivotScale;

    QSizeF ParentSize() const { return parentItem() ? parentItem()->size() : QSizeF(0, 0); }
    QSizeF AnchorSpan() const;
    QPointF AnchorInParent() const;
    QPointF PivotInItem() const { return {_pivot.x() * width(), (1 - _pivot.y()) * height()}; }
    void FollowParent();
    void Place();
    void TakeOverPosition();

    Placement _placement = Placement::Custom;
    QPointF _anchorMin{0, 1};
    QPointF _anchorMax{0, 1};
    QPointF _pivot{0, 1};
    QPointF _anchoredPosition;
    QSizeF _sizeDelta{0, 0};
    QPointF _localScale{1, 1};
    PivotScale* _pivotScale = nullptr;
    std::array<QMetaObject::Connection, 2> _parentConnections;
    bool _anchored = false;
    bool _positionGiven = false;
    bool _placing = false;
};

/// Between a screen point and the same point in the window, either way.
QPointF FlipScreenY(QPointF point);

} // namespace Platform
