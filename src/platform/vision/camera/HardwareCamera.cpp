/*
 * Runs a system camera through a capture session into a video sink, and passes the sink's frames
 * on as frameArrived and the camera's errors as failed. The format is chosen once, on
 * construction.
 */
#include "platform/vision/camera/HardwareCamera.h"

namespace Vision {

namespace {

/// Smooth motion first, then the size closest to the one that the engine works in.
QCameraFormat BestFormat(const QCameraDevice& device)
{
    const QList<QCameraFormat> formats = device.videoFormats();
    const auto best = std::ranges::min_element(formats, {}, [](const QCameraFormat& format) {
        // Pairs compare their first members first, and false sorts before true. At 30 frames a
        // second 1280x720 gives (false, 0) and beats 1920x1080 with (false, 1152000), which in
        // turn beats 1280x720 at 15 with (true, 0).
        const QSize size = format.resolution();
        return std::pair(format.maxFrameRate() < 24, std::abs(size.width() * size.height() - 1280 * 720));
    });
    return best == formats.end() ? QCameraFormat() : *best;
}

} // namespace

HardwareCamera::HardwareCamera(const QCameraDevice& device) : _camera(device)
{
    _camera.setCameraFormat(BestFormat(device));
    _session.setCamera(&_camera);
    _session.setVideoSink(&_sink);
    connect(&_sink, &QVideoSink::videoFrameChanged, this, &CameraSource::frameArrived);
    connect(&_camera, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& why) { emit failed(why); });
}

void HardwareCamera::SetActive(bool active)
{
    _camera.setActive(active);
}

bool HardwareCamera::SetTorch(bool on)
{
    // Asked even when switching off, so the answer is false on a camera without a torch, whichever
    // way it is switched.
    if (!_camera.isTorchModeSupported(QCamera::TorchOn))
        return false;
    _camera.setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff);
    return true;
}

bool HardwareCamera::FocusContinuously()
{
    if (!_camera.isFocusModeSupported(QCamera::FocusModeAuto))
        return false;
    _camera.setFocusMode(QCamera::FocusModeAuto);
    return true;
}

} // namespace Vision
