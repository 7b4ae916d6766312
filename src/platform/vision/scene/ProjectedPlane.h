#pragma once

#include "platform/vision/scene/ImageTarget.h"

namespace Vision {

/// Draws its object, with everything in it, in perspective on the image target above it. Taps land where it is drawn.
///
/// The object is a rectangle of `size` scene units, centred in the x-y plane of its Transform3D: x to its right, y to
/// its top. Below a turn of 90 degrees about x it lies upright on the page. This component sets the object's width and
/// height, in points of which the page's width has `pointsPerPage`, so that its children are laid out as on any screen.
/// Until its page has been seen it is not drawn. Planes must not contain planes. With a `maximumHeight`, a plane that
/// would be drawn taller, in its parent's units, is drawn smaller about its middle, as a button on a page seen close
/// up.
class ProjectedPlane : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF size READ Size WRITE SetSize)
    Q_PROPERTY(qreal pointsPerPage MEMBER _pointsPerPage)
    Q_PROPERTY(qreal maximumHeight MEMBER _maximumHeight)

public:
    QSizeF Size() const { return _size; }
    void SetSize(QSizeF size);

protected:
    void OnEnable() override { Project(); }

private:
    class Perspective;

    void LateUpdate() override { Project(); }
    void Project();
    void Follow(ImageTarget* target);
    struct Layout {
        QSizeF points;
        QTransform toParent;
    };
    std::optional<Layout> LayOutOnTarget(QSizeF size);

    QSizeF _size{1, 1};
    qreal _pointsPerPage = 400;
    qreal _maximumHeight = 0;
    QPointer<ImageTarget> _target;
    Perspective* _perspective = nullptr;
};

} // namespace Vision
