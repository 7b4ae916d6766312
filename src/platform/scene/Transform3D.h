#pragma once

#include "platform/scene/Component.h"

#include <QMatrix4x4>
#include <QQuaternion>

namespace Platform {

/// Places a scene object in space, relative to the nearest Transform3D above it: x to the right, y up, z forward.
/// Euler angles are in degrees and apply in the order z, x, y. It draws nothing; whoever shows the object projects it.
class Transform3D : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D localPosition READ LocalPosition WRITE SetLocalPosition NOTIFY changed)
    Q_PROPERTY(QVector3D localEulerAngles READ LocalEulerAngles WRITE SetLocalEulerAngles NOTIFY changed)
    Q_PROPERTY(QVector3D localScale READ LocalScale WRITE SetLocalScale NOTIFY changed)

public:
    QVector3D LocalPosition() const { return _position; }
    void SetLocalPosition(QVector3D position);
    QQuaternion LocalRotation() const { return _rotation; }
    void SetLocalRotation(const QQuaternion& rotation);
    QVector3D LocalEulerAngles() const { return _rotation.toEulerAngles(); }
    void SetLocalEulerAngles(QVector3D angles) { SetLocalRotation(QQuaternion::fromEulerAngles(angles)); }
    QVector3D LocalScale() const { return _scale; }
    void SetLocalScale(QVector3D scale);

    Transform3D* ParentTransform() const;
    QMatrix4x4 LocalMatrix() const;
    QMatrix4x4 WorldMatrix() const;

    QVector3D Position() const { return WorldMatrix().map(QVector3D()); }
    void SetPosition(QVector3D position);
    QQuaternion Rotation() const;
    void SetRotation(const QQuaternion& rotation);

signals:
    void changed();

private:
    QVector3D _position;
    QQuaternion _rotation;
    QVector3D _scale{1, 1, 1};
};

} // namespace Platform
