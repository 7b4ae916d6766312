#pragma once

#include "widgets/motion/Normalizer.h"

namespace VONK::Library::Utils {

/// Keeps an object unturned in the world, or turned back by what its parent turns.
class RotationNormalizer : public Normalizer {
    Q_OBJECT
    QML_ELEMENT

    QVector3D Observed() const override
    {
        const Platform::Transform3D* parent = Parent();
        if (!parent)
            return {};
        return _useWorldSpace ? parent->Rotation().toEulerAngles() : parent->LocalEulerAngles();
    }

    void Normalize(QVector3D parentAngles) override
    {
        if (_useWorldSpace)
            Own().SetRotation({});
        else
            Own().SetLocalEulerAngles(-parentAngles);
    }
};

} // namespace VONK::Library::Utils
