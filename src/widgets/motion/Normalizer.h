#pragma once

#include "platform/scene/Transform3D.h"

namespace VONK::Library::Utils {

/// Undoes what an object inherits from above whenever that changes: on the first frame, and every frame while
/// `continuousUpdate` is on. With `useInEditModeOnly` it removes itself, since only editing needs it then.
class Normalizer : public Platform::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool useWorldSpace MEMBER _useWorldSpace)
    Q_PROPERTY(bool useInEditModeOnly MEMBER _useInEditModeOnly)
    Q_PROPERTY(bool continuousUpdate MEMBER _continuousUpdate)

protected:
    /// What is inherited now: angles or a scale.
    virtual QVector3D Observed() const = 0;
    virtual void Normalize(QVector3D observed) = 0;

    Platform::Transform3D& Own() const { return *Object()->RequireComponent<Platform::Transform3D>(); }
    Platform::Transform3D* Parent() const { return Own().ParentTransform(); }

    bool _useWorldSpace = true;

private:
    void Awake() override;
    void Start() override { Follow(); }
    void Update() override;
    void Follow();

    bool _useInEditModeOnly = false;
    bool _continuousUpdate = true;
    QVector3D _lastSeen;
};

} // namespace VONK::Library::Utils
