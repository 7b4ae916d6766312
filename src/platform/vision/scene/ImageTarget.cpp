/*
 * Registers a page with the watcher for as long as the object lives, and turns its corners in the
 * picture into a pose in the scene.
 */
#include "platform/vision/scene/ImageTarget.h"

#include "platform/scene/Transform3D.h"
#include "platform/vision/tracking/PagePose.h"

using namespace Platform;

namespace Vision {

// The aspect is height over width: a width of 2 and an aspect of 1.4 give a size of 2 by 2.8.
ImageTarget::ImageTarget(PageWatcher& watcher, const LearnedPage& page, float width, QString name)
    : _watcher(&watcher), _id(watcher.Add(page)), _name(std::move(name)), _size(width, width * float(page.aspect))
{}

ImageTarget::~ImageTarget()
{
    // The watcher may be gone before its targets.
    if (_watcher)
        _watcher->Remove(_id);
}

void ImageTarget::OnEnable()
{
    _watcher->SetEnabled(_id, true);
}

void ImageTarget::OnDisable()
{
    _watcher->SetEnabled(_id, false);
    Observer::OnDisable();
}

void ImageTarget::Place(const QPolygonF& corners, RenderCamera& camera)
{
    const PagePose pose = PagePose::FromCorners(corners, camera.PictureSize(), _size.y() / _size.x());
    _camera = &camera;
    _toCamera = pose.pageToCamera;
    // The pose counts in page widths; only the position is scaled to scene units, the rotation
    // stays as it is.
    _toCamera.setColumn(3, {pose.Position() * _size.x(), 1});

    auto* transform = GetComponent<Transform3D>();
    transform->SetPosition(camera.Transform().WorldMatrix().map(pose.Position() * _size.x()));
    transform->SetRotation(camera.Transform().Rotation() * pose.Rotation());
    emit moved();
}

std::optional<QMatrix4x4> ImageTarget::ProjectionOnto(const QQuickItem& item) const
{
    return _camera ? std::optional(_camera->ProjectionOnto(item) * _toCamera) : std::nullopt;
}

} // namespace Vision
