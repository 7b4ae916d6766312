/*
 * Turns the four corners of a page in a picture into its pose before the camera, and maps camera
 * space back to picture pixels. Both directions take their focal length from FocalLength, so a
 * pose projected with CameraToPicture falls on the corners it came from.
 */
#include "platform/vision/tracking/PagePose.h"

#include <QTransform>

namespace Vision {

namespace {

/// About 65 degrees across the long side.
float FocalLength(QSize pictureSize)
{
    return 0.78f * float(std::max(pictureSize.width(), pictureSize.height()));
}

} // namespace

PagePose PagePose::FromCorners(const QPolygonF& corners, QSize pictureSize, double aspect)
{
    const double focal = FocalLength(pictureSize);
    // Pixels become slopes of rays, with the picture's centre at 0 and y upward. At 1280 x 720
    // focal is 998.4, so the right edge lies at 640 / 998.4 = 0.64.
    const QTransform toRays = QTransform::fromTranslate(-pictureSize.width() / 2.0, -pictureSize.height() / 2.0)
                              * QTransform::fromScale(1 / focal, -1 / focal);
    const double top = aspect / 2;
    QTransform h;
    QTransform::quadToQuad(QPolygonF({{-0.5, top}, {0.5, top}, {0.5, -top}, {-0.5, -top}}), toRays.map(corners), h);

    // Up to a common factor, the rows of the homography are the page's two axes and its centre.
    QVector3D right(h.m11(), h.m12(), h.m13()), up(h.m21(), h.m22(), h.m23()), centre(h.m31(), h.m32(), h.m33());
    // This brings the product of the two axes' lengths to 1, which makes the page's width the
    // unit. The sign of centre.z puts the page in front of the camera.
    const float factor = std::copysign(1 / std::sqrt(right.length() * up.length()), centre.z());

    PagePose pose;
    pose.pageToCamera.setColumn(0, {right * factor, 0});
    pose.pageToCamera.setColumn(1, {QVector3D::normal(up, right), 0});
    pose.pageToCamera.setColumn(2, {up * factor, 0});
    pose.pageToCamera.setColumn(3, {centre * factor, 1});
    return pose;
}

QVector3D PagePose::Position() const
{
    return pageToCamera.column(3).toVector3D();
}

QQuaternion PagePose::Rotation() const
{
    return QQuaternion::fromDirection(pageToCamera.column(2).toVector3D(), pageToCamera.column(1).toVector3D());
}

QMatrix4x4 CameraToPicture(QSize pictureSize)
{
    const float focal = FocalLength(pictureSize);
    QMatrix4x4 projection;
    projection.setRow(0, {focal, 0, pictureSize.width() / 2.f, 0});
    projection.setRow(1, {0, -focal, pictureSize.height() / 2.f, 0});
    projection.setRow(2, {0, 0, 0, 0});
    projection.setRow(3, {0, 0, 1, 0});
    return projection;
}

} // namespace Vision
