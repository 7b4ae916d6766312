/*
 * Decides whether a row lies in a visible area by bringing that area into the coordinates of the
 * row's parent, where position and size can be compared directly.
 */
#include "widgets/lists/ScrollRectContentObject.h"

namespace VONK::Library::UI {

namespace {

// A row as wide as the viewport has its corners right on the edges.
constexpr qreal EDGE_TOLERANCE = 0.01;

} // namespace

bool ScrollRectContentObject::IsInVisibleArea(const Platform::SceneObject* visibleArea) const
{
    return IsIn(AreaInParent(*visibleArea));
}

bool ScrollRectContentObject::IsIn(const QRectF& areaInParent) const
{
    const QQuickItem* item = Object();
    const QRectF row(item->position(), item->size());
    // Touching an edge counts as in view. With an area from 0 to 100, a row from -50 to 150 passes
    // here but fails the corner test below.
    if (_calculateByBorders)
        return row.top() <= areaInParent.bottom() && row.bottom() >= areaInParent.top();
    const QRectF area = areaInParent.adjusted(-EDGE_TOLERANCE, 0, EDGE_TOLERANCE, 0);
    return area.contains(row.topRight()) || area.contains(row.bottomLeft());
}

QRectF ScrollRectContentObject::AreaInParent(const QQuickItem& visibleArea) const
{
    return visibleArea.mapRectToItem(Object()->parentItem(), {QPointF(), visibleArea.size()});
}

bool HoldsItsPlace(const Platform::SceneObject& object)
{
    if (object.IsActive())
        return true;
    // An inactive object without this component, or with its flag cleared, gives up its place.
    const auto* content = object.GetComponent<ScrollRectContentObject>();
    return content && content->IsActiveScrollContent();
}

} // namespace VONK::Library::UI
