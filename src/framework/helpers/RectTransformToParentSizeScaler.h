#pragma once

#include "platform/scene/Component.h"

namespace VONK::Utils {

/// Scales a rectangle (its own unless set) so that it looks as wide as another (the first one's parent unless set).
class RectTransformToParentSizeScaler : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::SceneObject* parentRT MEMBER _parentRT)
    Q_PROPERTY(Platform::SceneObject* targetRT MEMBER _targetRT)

    void Start() override;
    void Update() override;

    QPointer<Platform::SceneObject> _parentRT;
    QPointer<Platform::SceneObject> _targetRT;
    QSizeF _lastParentSize{0, 0};
};

} // namespace VONK::Utils
