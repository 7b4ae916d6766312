#pragma once

#include "platform/ui/Layout.h"
#include "widgets/carousel/ScrollRectGrid.h"

/// Keeps one rectangle as wide as another.
class ScrollRectGridPageSizeSetter : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::SceneObject* rtToGetSize MEMBER _rtToGetSize)
    Q_PROPERTY(Platform::SceneObject* rtToSetSize MEMBER _rtToSetSize)

private:
    void Start() override { Update(); }
    void Update() override;

    QPointer<Platform::SceneObject> _rtToGetSize;
    QPointer<Platform::SceneObject> _rtToSetSize;
};

namespace VONK::UI {

/// Keeps the pages of a carousel, which a grid layout arranges, as large as a rectangle.
class ScrollRectGridGridLayoutResizer : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::SceneObject* sizeSetterRT MEMBER _sizeSetterRT)
    Q_PROPERTY(Platform::GridLayoutGroup* gridLayoutGroup MEMBER _gridLayoutGroup)
    Q_PROPERTY(ScrollRectGrid* scrollRectGrid MEMBER _scrollRectGrid)

private:
    void Start() override { Update(); }
    void Update() override;

    QPointer<Platform::SceneObject> _sizeSetterRT;
    QPointer<Platform::GridLayoutGroup> _gridLayoutGroup;
    QPointer<::ScrollRectGrid> _scrollRectGrid;
    QSizeF _lastSetterSize{0, 0};
};

} // namespace VONK::UI
