#pragma once

#include "widgets/motion/Normalizer.h"

namespace VONK::Library::Utils {

/// Keeps an object at its own size whatever the scale of its parent (in the world), or of a reference object.
class ScaleNormalizer : public Normalizer {
    Q_OBJECT
    QML_ELEMENT
    /// Instead of the parent, when not in world space.
    Q_PROPERTY(Platform::Transform3D* localScaleReferenceTransform MEMBER _localScaleReferenceTransform)

    QVector3D Observed() const override
    {
        const Platform::Transform3D* parent = Parent();
        if (_useWorldSpace)
            return parent ? WorldScale(*parent) : QVector3D(1, 1, 1);
        const Platform::Transform3D* reference = _localScaleReferenceTransform ? _localScaleReferenceTransform : parent;
        return reference ? reference->LocalScale() : QVector3D(1, 1, 1);
    }

    void Normalize(QVector3D scale) override { Own().SetLocalScale(QVector3D(1, 1, 1) / scale); }

    static QVector3D WorldScale(const Platform::Transform3D& transform)
    {
        const QMatrix4x4 matrix = transform.WorldMatrix();
        return {matrix.column(0).toVector3D().length(), matrix.column(1).toVector3D().length(),
                matrix.column(2).toVector3D().length()};
    }

    QPointer<Platform::Transform3D> _localScaleReferenceTransform;
};

} // namespace VONK::Library::Utils
