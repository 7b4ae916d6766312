/*
 * Finds the object that a pointer at a screen point meets. HitTest flips the point into window
 * coordinates, and TopmostAt searches the item tree from front to back, children before their
 * parent, so the first hit is the topmost. A hidden item, a clipping one that the point misses, or
 * a group that does not block raycasts takes its whole subtree out of the search.
 */
#include "platform/ui/PointerTargets.h"

#include "platform/ui/CanvasGroup.h"

namespace Platform {

namespace {

template <class... Handlers>
bool HasAnyOf(const SceneObject& object)
{
    return (!HandlersOn<Handlers>(&object).empty() || ...);
}

bool Covers(const QQuickItem& item, QPointF windowPoint, qreal margin)
{
    bool invertible = false;
    const QTransform toItem = item.itemTransform(nullptr, nullptr).inverted(&invertible);
    const QRectF area = QRectF(QPointF(), item.size()).adjusted(-margin, -margin, margin, margin);
    // An item scaled to zero has no inverse and covers nothing.
    return invertible && area.contains(toItem.map(windowPoint));
}

SceneObject* TopmostAt(QQuickItem& item, QPointF windowPoint)
{
    if (!item.isVisible() || (item.clip() && !Covers(item, windowPoint, 0)))
        return nullptr;

    auto* object = qobject_cast<SceneObject*>(&item);
    if (const auto* group = object ? object->GetComponent<CanvasGroup>() : nullptr; group && !group->BlocksRaycasts())
        return nullptr;

    QList<QQuickItem*> children = item.childItems();
    // At equal z later children lie on top, hence the stable sort and the walk from the back.
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (SceneObject* hit = TopmostAt(**child, windowPoint))
            return hit;
    }

    const bool isHit =
        object && Covers(item, windowPoint, object->HitMargin())
        && (object->BlocksPointer()
            || HasAnyOf<IPressHandler, IClickHandler, IHoverHandler, IDragHandler, IWheelHandler>(*object));
    return isHit ? object : nullptr;
}

} // namespace

SceneObject* HitTest(QQuickItem& root, QPointF screenPoint)
{
    return TopmostAt(root, FlipScreenY(screenPoint));
}

} // namespace Platform
