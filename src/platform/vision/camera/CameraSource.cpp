/*
 * Chooses a camera implementation for a string: an existing file becomes a picture or video
 * camera, and anything else is looked up among the system's video inputs.
 */
#include "platform/vision/camera/CameraSource.h"

#include "platform/vision/camera/HardwareCamera.h"
#include "platform/vision/camera/PictureCamera.h"
#include "platform/vision/camera/VideoFileCamera.h"

#include <QImageReader>
#include <QMediaDevices>

namespace Vision {

namespace {

QCameraDevice FindCamera(const QString& idOrName)
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    const auto found = std::ranges::find_if(cameras, [&](const QCameraDevice& camera) {
        // An empty request looks for a back-facing camera; otherwise the id or the description has
        // to match exactly.
        return idOrName.isEmpty() ? camera.position() == QCameraDevice::BackFace
                                  : camera.id() == idOrName.toUtf8() || camera.description() == idOrName;
    });
    if (found != cameras.end())
        return *found;
    // Only an empty request falls back to the default input. An unknown name gives a null device,
    // which Open turns into nullptr.
    return idOrName.isEmpty() ? QMediaDevices::defaultVideoInput() : QCameraDevice();
}

} // namespace

std::unique_ptr<CameraSource> CameraSource::Open(const QString& deviceOrFile)
{
    if (!QFileInfo(deviceOrFile).isFile()) {
        const QCameraDevice camera = FindCamera(deviceOrFile);
        return camera.isNull() ? nullptr : std::make_unique<HardwareCamera>(camera);
    }

    QImageReader reader(deviceOrFile);
    reader.setAutoTransform(true);
    // A file that the image reader does not recognise is taken for a video, without a check here
    // that it is one.
    if (!reader.canRead())
        return std::make_unique<VideoFileCamera>(deviceOrFile);
    const QImage picture = reader.read();
    return picture.isNull() ? nullptr : std::make_unique<PictureCamera>(picture);
}

} // namespace Vision
