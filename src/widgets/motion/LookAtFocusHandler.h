#pragma once

#include "platform/scene/Transform3D.h"

#include <QQmlListProperty>

namespace VONK::Library::Utils {

/// Tells which of its targets a seeker, normally the camera, is looking at: those within a cone along one of its
/// directions, which narrows with the distance.
class LookAtFocusHandler : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The main camera's unless set.
    Q_PROPERTY(Platform::Transform3D* focusSeekerTransform MEMBER _focusSeekerTransform)
    Q_PROPERTY(LookAtDirection directionAxis MEMBER _directionAxis)
    Q_PROPERTY(FixedFocusDirection fixedFocusAxis MEMBER _fixedFocusAxis)
    /// This object's own unless set.
    Q_PROPERTY(QQmlListProperty<Platform::Transform3D> targetTransforms READ TargetTransforms)
    Q_PROPERTY(bool checkFocus MEMBER _checkFocus)
    Q_PROPERTY(bool isFocused READ IsFocused)
    /// The cone's full opening, in degrees, at the basic distance.
    Q_PROPERTY(qreal minFocusAngle MEMBER _minFocusAngle)
    /// 0 keeps the cone's angle whatever the distance.
    Q_PROPERTY(qreal minFocusValueBasicDistance MEMBER _minFocusValueBasicDistance)
    /// 0 is no limit.
    Q_PROPERTY(qreal minFocusDistance MEMBER _minFocusDistance)

public:
    enum class LookAtDirection { Forward = 0, Up = 1, Right = 2, Back = 3, Down = 4, Left = 5 };
    Q_ENUM(LookAtDirection)
    /// The axis that the angle ignores.
    enum class FixedFocusDirection { None = 0, X = 1, Y = 2, Z = 3 };
    Q_ENUM(FixedFocusDirection)

    bool IsFocused() const { return _isFocused; }
    /// 1 straight ahead, 0 at a right angle, negative behind.
    qreal GetFocusRating(const Platform::Transform3D& target) const;
    const QList<QPointer<Platform::Transform3D>>& FocusedObjects() const { return _focusedObjects; }
    Platform::SceneObject* LastFocusedObject() const;
    /// The first of the best.
    Platform::SceneObject* BestRatedFocusedObject() const;

signals:
    void focusFound(VONK::Library::Utils::LookAtFocusHandler* handler, Platform::Transform3D* target);
    /// Once with no target when the handler wakes.
    void focusLost(VONK::Library::Utils::LookAtFocusHandler* handler, Platform::Transform3D* target);

private:
    void Awake() override;
    void Update() override;

    QQmlListProperty<Platform::Transform3D> TargetTransforms() { return {this, &_targetTransforms}; }
    QVector3D LookDirection() const;
    qreal AngleTo(const Platform::Transform3D& target) const;
    bool IsInFocus(const Platform::Transform3D& target) const;

    QPointer<Platform::Transform3D> _focusSeekerTransform;
    LookAtDirection _directionAxis = LookAtDirection::Forward;
    FixedFocusDirection _fixedFocusAxis = FixedFocusDirection::None;
    QList<Platform::Transform3D*> _targetTransforms;
    bool _checkFocus = false;
    bool _isFocused = false;
    qreal _minFocusAngle = 60;
    qreal _minFocusValueBasicDistance = 1;
    qreal _minFocusDistance = 0;
    QList<QPointer<Platform::Transform3D>> _focusedObjects;
};

} // namespace VONK::Library::Utils
