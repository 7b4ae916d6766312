/*
 * Pointer events record the finger's position and the state of the drag, and the turning itself
 * happens in Update, once per frame, however many drag events arrived in between. Drag converts
 * the finger's movement between two frames into _rotationStep, and Turn applies that step about
 * axes that face the camera. On release, OnEndDrag decides from the last step whether Update goes
 * on applying it in ever smaller portions.
 */
#include "widgets/motion/DragRotationObject.h"

using namespace Platform;

namespace VONK::Utils {

void DragRotationObject::Start()
{
    if (!_targetTransform)
        _targetTransform = Object()->RequireComponent<Transform3D>();
    if (!_camera)
        _camera = SceneCamera::Main();
}

void DragRotationObject::Update()
{
    if (!_targetTransform || !_camera)
        return;
    if (_slowingDown) {
        // The step shrinks per frame and not per second: at a strength of 0.1, a step of 2 degrees
        // becomes 1.8, then 1.62.
        _rotationStep *= float(1 - _decelarationStrength);
        _slowingDown = std::abs(_rotationStep.x()) >= MIN_STEP || std::abs(_rotationStep.y()) >= MIN_STEP;
        Turn(_rotationStep);
    } else if (_dragging) {
        Drag(false);
    }
}

void DragRotationObject::OnBeginDrag(const PointerEvent& event)
{
    _slowingDown = false;
    _pointer = event.position;
    // Only stores the starting point. Without it the first frame would measure from where the
    // previous drag ended, and the object would jump.
    if (_targetTransform && _camera)
        Drag(true);
    _dragging = true;
    _rotationStep = {};
}

void DragRotationObject::OnEndDrag(const PointerEvent&)
{
    _dragging = false;
    _slowingDown = false;
    // The step of the last frame: a finger that rested before it lifted leaves the object resting.
    const qreal largest = std::max(std::abs(_rotationStep.x()), std::abs(_rotationStep.y()));
    if (_decelarationStrength < 1 && largest > MIN_STEP) {
        // A negative strength would make the factor in Update exceed 1, and the object would turn
        // faster each frame.
        _decelarationStrength = std::max(_decelarationStrength, 0.0);
        _slowingDown = true;
    }
}

QQuaternion DragRotationObject::RotatorRotation() const
{
    const QVector3D towardsCamera = _camera->Transform().Position() - _targetTransform->Position();
    return QQuaternion::fromDirection(towardsCamera, {0, 1, 0});
}

QMatrix4x4 DragRotationObject::RotatorMatrix(const QQuaternion& rotation) const
{
    // Beside the object, under its parent, so that the parent's scale counts as the object's does.
    const Transform3D* parent = _targetTransform->ParentTransform();
    QMatrix4x4 matrix = parent ? parent->WorldMatrix() : QMatrix4x4();
    matrix.translate(_targetTransform->LocalPosition());
    // The parent's world matrix already contains its rotation, which is taken out here so that the
    // ball keeps the given world rotation.
    matrix.rotate(parent ? parent->Rotation().inverted() * rotation : rotation);
    return matrix;
}

void DragRotationObject::Drag(bool prepareOnly)
{
    const QQuaternion rotator = RotatorRotation();
    const float depth = _camera->Transform().WorldMatrix().inverted().map(_targetTransform->Position()).z();
    const QVector3D world = _camera->ScreenToWorldPoint(_pointer, std::abs(depth) * DRAG_PLANE_DEPTH_FACTOR
                                                                      * _normalizedDragSpeedMultiplier);
    const QVector3D point = RotatorMatrix(rotator).inverted().map(world);

    _rotationStep = {};
    if (!prepareOnly && (point - _lastDragPoint).lengthSquared() >= 1e-10F) {
        const QVector3D scale = _targetTransform->LocalScale();
        // Sideways movement turns about the ball's y axis and vertical movement about its x axis.
        // At scale 1 a dx of 0.5 gives 5 degrees, at scale 2 it gives 2.5.
        const float dx = point.x() - _lastDragPoint.x(), dy = point.y() - _lastDragPoint.y();
        if (dx != 0)
            _rotationStep.setY(dx * float(ROTATION_STRENGTH) / scale.x());
        if (dy != 0)
            _rotationStep.setX(-dy * float(ROTATION_STRENGTH) / scale.y());
        Turn(_rotationStep);
    }
    _lastDragPoint = point;
}

void DragRotationObject::Turn(QVector3D step)
{
    const QQuaternion rotator = RotatorRotation();
    const QQuaternion before = _targetTransform->Rotation();
    // Placing the step between the rotator and its inverse makes its angles count about the ball's
    // axes instead of the world's.
    const QQuaternion after = rotator * QQuaternion::fromEulerAngles(step) * rotator.inverted() * before;
    if (_mode == RotationAxes::AllAxes) {
        _targetTransform->SetRotation(after);
        return;
    }
    // A wrap of the angle does no harm: from 179 to -179 the difference is -358, which is the same
    // turn as 2.
    const float yaw = after.toEulerAngles().y() - before.toEulerAngles().y();
    _targetTransform->SetLocalRotation(_targetTransform->LocalRotation() * QQuaternion::fromEulerAngles(0, yaw, 0));
}

} // namespace VONK::Utils
