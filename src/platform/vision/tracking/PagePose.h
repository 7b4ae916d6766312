#pragma once

#include <QMatrix4x4>
#include <QPolygonF>
#include <QQuaternion>

namespace Vision {

/// Where a page is in front of the camera, in page widths.
///
/// The camera looks along Z, with X to the right and Y up. The page's origin is its centre; X points to its right,
/// Z to its top and Y towards the reader.
struct PagePose {
    /// From the corners in the picture (top left first, clockwise) and the page's height divided by its width.
    static PagePose FromCorners(const QPolygonF& corners, QSize pictureSize, double aspect);

    QVector3D Position() const;
    QQuaternion Rotation() const;

    /// Nearly a rotation and a shift. It keeps the slight shear that comes from guessing the lens, so that the page
    /// is projected exactly onto its picture.
    QMatrix4x4 pageToCamera;
};

/// From the camera's space to pixels of its picture, for a phone's usual field of view. Depth comes out as 0.
QMatrix4x4 CameraToPicture(QSize pictureSize);

} // namespace Vision
