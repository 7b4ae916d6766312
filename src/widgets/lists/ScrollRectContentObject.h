#pragma once

#include "widgets/lists/ComponentsBelow.h"

namespace VONK::Library::UI {

/// Marks a row that a ScrollRectContentActiveStateHandler switches off while it is out of view. It keeps its place in
/// the list meanwhile, so a row that is to be hidden for good clears `isActiveScrollContent` too.
class ScrollRectContentObject : public SoughtComponent<ScrollRectContentObject> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isActiveScrollContent READ IsActiveScrollContent WRITE SetIsActiveScrollContent)
    /// Visible while any part of its height is in view. Otherwise its top right or bottom left corner has to be, which
    /// fails for a row taller than the viewport.
    Q_PROPERTY(bool calculateByBorders READ CalculateByBorders WRITE SetCalculateByBorders)

public:
    bool IsActiveScrollContent() const { return _isActiveScrollContent; }
    void SetIsActiveScrollContent(bool active) { _isActiveScrollContent = active; }
    bool CalculateByBorders() const { return _calculateByBorders; }
    void SetCalculateByBorders(bool byBorders) { _calculateByBorders = byBorders; }
    Platform::SceneObject* RectTransform() const { return Object(); }

    bool IsInVisibleArea(const Platform::SceneObject* visibleArea) const;
    /// The same for an area in the coordinates of the row's parent item, which siblings can share.
    bool IsIn(const QRectF& areaInParent) const;
    QRectF AreaInParent(const QQuickItem& visibleArea) const;

private:
    bool _isActiveScrollContent = true;
    bool _calculateByBorders = false;
};

/// Whether an object is active, or off only for being out of view.
bool HoldsItsPlace(const Platform::SceneObject& object);

} // namespace VONK::Library::UI
