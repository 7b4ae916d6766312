#pragma once

#include "platform/scene/SceneObject.h"

namespace VONK::Library::UI {

/// Coloured squares that show a developer where a zoom view takes the fingers and their centre to be.
class TouchMarkers {
public:
    /// They start out hidden.
    explicit TouchMarkers(Platform::SceneObject& target);

    void SetVisible(bool visible);
    /// To these screen points, at a constant size on the screen.
    void Follow(QPointF touch1, QPointF touch2, QPointF center);

private:
    std::array<QPointer<Platform::SceneObject>, 4> _markers;
};

} // namespace VONK::Library::UI
