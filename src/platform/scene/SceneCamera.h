#pragma once

#include "platform/scene/Transform3D.h"

namespace Platform {

/// The point of view onto the objects in space: it looks along the z axis of its Transform3D, with a vertical field of
/// view over the whole screen.
class SceneCamera : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// In degrees, from the bottom of the screen to its top.
    Q_PROPERTY(qreal fieldOfView MEMBER _fieldOfView)
    /// Whether it can be the scene's main camera.
    Q_PROPERTY(bool main MEMBER _main)

public:
    /// The first enabled main camera of the loaded scenes, or none.
    static SceneCamera* Main();

    Transform3D& Transform() const { return *Object()->RequireComponent<Transform3D>(); }

    /// The world point that lies `depth` in front of the camera behind a point of the screen, in screen pixels.
    QVector3D ScreenToWorldPoint(QPointF screen, qreal depth) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Screen pixels for each unit of the x and y of camera space, at a depth of 1.
    qreal FocalLength() const;

    qreal _fieldOfView = 60;
    bool _main = true;
};

} // namespace Platform
