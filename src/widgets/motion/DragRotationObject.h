#pragma once

#include "platform/scene/SceneCamera.h"
#include "platform/ui/PointerEvent.h"

namespace VONK::Utils {

/// Turns an object in space under the finger, as if the finger moved a ball around it that always faces the camera, and
/// lets it turn on after a quick flick, a little slower each frame. The drags arrive on this component's scene object.
class DragRotationObject : public Platform::Component, public Platform::IPressHandler, public Platform::IDragHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RotationAxes mode MEMBER _mode)
    /// The main camera unless set.
    Q_PROPERTY(Platform::SceneCamera* camera MEMBER _camera)
    /// The one on this object unless set.
    Q_PROPERTY(Platform::Transform3D* targetTransform MEMBER _targetTransform)
    /// From 0, which keeps turning until the next touch, to 1, which stops at once on release.
    Q_PROPERTY(qreal decelarationStrength MEMBER _decelarationStrength)
    /// 1 suits an object of size 1 that fills the screen's height; one that fills half of it wants 2.
    Q_PROPERTY(qreal normalizedDragSpeedMultiplier MEMBER _normalizedDragSpeedMultiplier)

public:
    enum class RotationAxes { AllAxes = 0, YAxis = 1 };
    Q_ENUM(RotationAxes)

    static constexpr qreal DRAG_PLANE_DEPTH_FACTOR = 18;
    /// Degrees for each unit of drag, divided by the object's scale.
    static constexpr qreal ROTATION_STRENGTH = 10;
    /// Degrees of a frame's turn below which inertia ends.
    static constexpr qreal MIN_STEP = 0.005;

    bool IsSlowingDown() const { return _slowingDown; }

    void OnPointerDown(const Platform::PointerEvent&) override { _slowingDown = false; }
    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override { _pointer = event.position; }
    void OnEndDrag(const Platform::PointerEvent& event) override;

private:
    void Start() override;
    void Update() override;

    /// The ball's orientation: at the object, its z axis towards the camera.
    QQuaternion RotatorRotation() const;
    QMatrix4x4 RotatorMatrix(const QQuaternion& rotation) const;
    void Drag(bool prepareOnly);
    void Turn(QVector3D step);

    RotationAxes _mode = RotationAxes::AllAxes;
    QPointer<Platform::SceneCamera> _camera;
    QPointer<Platform::Transform3D> _targetTransform;
    qreal _decelarationStrength = 0.1;
    qreal _normalizedDragSpeedMultiplier = 1;
    QVector3D _lastDragPoint;
    QVector3D _rotationStep;
    QPointF _pointer;
    bool _dragging = false;
    bool _slowingDown = false;
};

} // namespace VONK::Utils
