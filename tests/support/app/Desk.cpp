/*
 * Stands in for the camera with composed photographs: HoldUp and Clear swap the picture that the
 * vision application's camera delivers, and each frame that arrives is counted.
 */
#include "support/app/Desk.h"

#include "platform/vision/camera/PictureCamera.h"
#include "platform/vision/scene/VisionApplication.h"
#include "support/Paths.h"

namespace Testing {

Desk::Desk()
{
    auto camera = std::make_unique<Vision::PictureCamera>(Photograph({}));
    // Kept before ownership moves to the application. The pointer is valid only as long as the
    // application keeps this camera.
    _camera = camera.get();
    QObject::connect(_camera, &Vision::CameraSource::frameArrived, [this] { ++_picturesTaken; });
    Vision::VisionApplication::Instance().UseCamera(std::move(camera));
}

void Desk::HoldUp(const QString& directory, const QString& target, const QPolygonF& corners)
{
    _camera->SetPicture(Photograph({{Page(directory, target), corners}}));
}

void Desk::Clear()
{
    _camera->SetPicture(Photograph({}));
}

QImage Desk::Page(const QString& directory, const QString& target)
{
    return QImage(BuildPath("sample/pages/" + directory + '/' + target + ".jpg"));
}

} // namespace Testing
