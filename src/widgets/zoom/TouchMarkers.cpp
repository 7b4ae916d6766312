/*
 * Puts four flat squares, each a coloured patch on a white backing, under a target object and
 * moves three of them to points on the screen. The constructor creates them inactive, so positions
 * set by Follow show once SetVisible(true) has been called. The fourth gets no point from Follow
 * and keeps its centred placement.
 */
#include "widgets/zoom/TouchMarkers.h"

#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

using namespace Platform;

namespace VONK::Library::UI {

namespace {

constexpr int ALPHA = 180;
constexpr qreal OUTLINE = 2;

void AddPatch(SceneObject& marker, const QRectF& rect, const QColor& color)
{
    auto* patch = new Image(&marker);
    patch->SetSolid(true);
    patch->SetColor(color);
    patch->setPosition(rect.topLeft());
    patch->setSize(rect.size());
}

SceneObject* CreateMarker(SceneObject& target, const QString& name, qreal size, const QColor& color)
{
    SceneObject* marker = SceneObject::Create(name, &target);
    marker->SetActive(false);
    marker->SetPlacement(RectTransform::Placement::Center);
    marker->SetSize({size, size});
    // Keeps a layout on the target from arranging the markers among its content.
    marker->AddComponent<LayoutElement>()->SetIgnoreLayout(true);

    const QRectF square(0, 0, size, size);
    // The backing is added before the patch, so that it lies behind and shows as a rim: 84 wide
    // for a marker of 80.
    AddPatch(*marker, square.adjusted(-OUTLINE, -OUTLINE, OUTLINE, OUTLINE), {255, 255, 255, ALPHA});
    AddPatch(*marker, square, color);
    return marker;
}

} // namespace

TouchMarkers::TouchMarkers(SceneObject& target)
    : _markers{CreateMarker(target, "Dummy Touch 1", 80, {255, 0, 0, ALPHA}),
               CreateMarker(target, "Dummy Touch 2", 80, {0, 255, 0, ALPHA}),
               CreateMarker(target, "Dummy Touchcenter", 16, {0, 0, 255, ALPHA}),
               CreateMarker(target, "Dummy FixedCenter", 16, {255, 255, 0, ALPHA})}
{}

void TouchMarkers::SetVisible(bool visible)
{
    for (SceneObject* marker : _markers) {
        // A QPointer turns null once its marker is destroyed, for example together with the
        // target.
        if (marker)
            marker->SetActive(visible);
    }
}

void TouchMarkers::Follow(QPointF touch1, QPointF touch2, QPointF center)
{
    const std::array points{touch1, touch2, center};
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (SceneObject* marker = _markers[i]) {
            marker->SetScreenPosition(points[i]);
            // Undoes the parent's scale: at a parent scale of 2 the marker gets 0.5. Only x is
            // read, so both axes are taken to scale alike.
            marker->SetLocalScale(1 / marker->Parent()->LocalScale().x());
        }
    }
}

} // namespace VONK::Library::UI
