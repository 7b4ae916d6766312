/*
 * Keeps a local position, rotation and scale, and derives world values by recursing through
 * ParentTransform() on each call, with no cache to update. The setters for world values convert
 * into the parent's space and store the local result.
 */
#include "platform/scene/Transform3D.h"

namespace Platform {

void Transform3D::SetLocalPosition(QVector3D position)
{
    _position = position;
    emit changed();
}

void Transform3D::SetLocalRotation(const QQuaternion& rotation)
{
    _rotation = rotation;
    emit changed();
}

void Transform3D::SetLocalScale(QVector3D scale)
{
    _scale = scale;
    emit changed();
}

Transform3D* Transform3D::ParentTransform() const
{
    // The search starts one object up, or it would find this transform itself.
    const SceneObject* above = Object()->Parent();
    return above ? above->GetComponentInParent<Transform3D>() : nullptr;
}

QMatrix4x4 Transform3D::LocalMatrix() const
{
    QMatrix4x4 matrix;
    // The steps apply to a point in reverse order: with scale 2 and position x = 1, a point at x =
    // 1 lands at 3.
    matrix.translate(_position);
    matrix.rotate(_rotation);
    matrix.scale(_scale);
    return matrix;
}

QMatrix4x4 Transform3D::WorldMatrix() const
{
    const Transform3D* above = ParentTransform();
    return above ? above->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

void Transform3D::SetPosition(QVector3D position)
{
    const Transform3D* above = ParentTransform();
    SetLocalPosition(above ? above->WorldMatrix().inverted().map(position) : position);
}

QQuaternion Transform3D::Rotation() const
{
    const Transform3D* above = ParentTransform();
    return above ? above->Rotation() * _rotation : _rotation;
}

void Transform3D::SetRotation(const QQuaternion& rotation)
{
    const Transform3D* above = ParentTransform();
    SetLocalRotation(above ? above->Rotation().inverted() * rotation : rotation);
}

} // namespace Platform
