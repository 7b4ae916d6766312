#pragma once

#include "platform/scene/Transform3D.h"

namespace VONK::Utils {

/// Turns an object at a constant speed in game time, and shows each axis's angle in whole steps of its own.
class Spinner : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The one on this object unless set.
    Q_PROPERTY(Platform::Transform3D* spinningTransform MEMBER _spinningTransform)
    Q_PROPERTY(bool isSpinning MEMBER _isSpinning)
    /// Degrees; 0 turns that axis smoothly.
    Q_PROPERTY(QVector3D stepSizePerAxis MEMBER _stepSizePerAxis)
    Q_PROPERTY(QVector3D degreesPerAxisPerSecond MEMBER _degreesPerAxisPerSecond)

public:
    /// From the angles the object shows now.
    Q_INVOKABLE void EnableSpinning();
    /// The object keeps the angles it shows.
    Q_INVOKABLE void DisableSpinning() { _isSpinning = false; }
    Q_INVOKABLE void SetRotation(QVector3D angles);

private:
    void Start() override;
    void Update() override;
    Platform::Transform3D& Spun();
    void Apply();

    QPointer<Platform::Transform3D> _spinningTransform;
    bool _isSpinning = false;
    QVector3D _stepSizePerAxis;
    QVector3D _degreesPerAxisPerSecond;
    QVector3D _angles;
};

} // namespace VONK::Utils
