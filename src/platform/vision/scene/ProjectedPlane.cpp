#include "platform/vision/scene/ProjectedPlane.h"

using namespace Platform;

namespace Vision {

namespace {

/// From an object's own space to that of the target above it.
QMatrix4x4 ToTarget(const Transform3D& transform, const ImageTarget& target)
{
    QMatrix4x4 matrix;
    for (const Transform3D* step = &transform; step && step->Object() != target.Object();
         step = step->ParentTransform())
        matrix = step->LocalMatrix() * matrix;
    return matrix;
}

/// How tall a rectangle of these points is drawn, along its middle.
qreal DrawnHeight(const QTransform& toParent, QSizeF points)
{
    const qreal middle = points.width() / 2;
    return QLineF(toParent.map(QPointF(middle, 0)), toParent.map(QPointF(middle, points.height()))).length();
}

} // namespace

// Qt finds what lies under a pointer by flattening each item's transform by itself. So the turns of the objects above
// are not theirs to draw: this one transform holds them all.
class ProjectedPlane::Perspective final : public QQuickTransform {
public:
    explicit Perspective(QQuickItem& item) : QQuickTransform(&item) { appendToItem(&item); }

    void Set(const QTransform& transform)
    {
        if (std::exchange(_transform, transform) != transform)
            update();
    }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= _transform; }

private:
    QTransform _transform;
};

void ProjectedPlane::SetSize(QSizeF size)
{
    _size = size;
    if (IsActiveAndEnabled())
        Project();
}

void ProjectedPlane::Project()
{
    Follow(Object()->GetComponentInParent<ImageTarget>());
    if (!_perspective)
        _perspective = new Perspective(*Object());

    std::optional layout = LayOutOnTarget(_size);
    if (const qreal drawn = layout ? DrawnHeight(layout->toParent, layout->points) : 0;
        _maximumHeight > 0 && drawn > _maximumHeight)
        layout = LayOutOnTarget(_size * (_maximumHeight / drawn));
    if (layout)
        Object()->setSize(layout->points);
    _perspective->Set(layout ? layout->toParent * QTransform::fromTranslate(-Object()->x(), -Object()->y())
                             : QTransform::fromScale(0, 0));
}

// Camera pictures arrive between the app's frames, and the plane has to move with the very picture.
void ProjectedPlane::Follow(ImageTarget* target)
{
    if (_target == target)
        return;
    if (_target)
        _target->disconnect(this);
    _target = target;
    if (target)
        connect(target, &ImageTarget::moved, this, [this] { SetSize(_size); });
}

std::optional<ProjectedPlane::Layout> ProjectedPlane::LayOutOnTarget(QSizeF size)
{
    SceneObject& object = *Object();
    if (!_target)
        return {};

    const QMatrix4x4 toTarget = ToTarget(*object.RequireComponent<Transform3D>(), *_target);
    const qreal pointsPerUnit = _pointsPerPage / _target->GetSize().x();
    const QSizeF points(std::abs(size.width()) * toTarget.column(0).length() * pointsPerUnit,
                        std::abs(size.height()) * toTarget.column(1).length() * pointsPerUnit);

    const std::optional projection = _target->ProjectionOnto(*object.parentItem());
    if (!projection || points.isEmpty())
        return {};
    const QTransform toPlane(size.width() / points.width(), 0, 0, -size.height() / points.height(), -size.width() / 2,
                             size.height() / 2);
    const QTransform toParent = toPlane * (*projection * toTarget).toTransform();

    // The last entry is the depth of the top left corner. Parts of Qt expect it to be 1.
    return Layout{points, toParent.m33() > 0 ? toParent / toParent.m33() : toParent};
}

} // namespace Vision
