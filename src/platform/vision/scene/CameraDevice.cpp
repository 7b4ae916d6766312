/*
 * Passes one replaceable camera source on to the engine and holds the newest frame while active.
 * The active state is kept here, so it outlasts a change of source.
 */
#include "platform/vision/scene/CameraDevice.h"

#include "platform/device/Device.h"
#include "platform/vision/camera/VideoFrames.h"

namespace Vision {

void CameraDevice::SetSource(std::unique_ptr<CameraSource> source)
{
    _source = std::move(source);
    if (!_source)
        return;

    // Destroying a source drops its connections too, so a replaced one needs no disconnecting.
    connect(_source.get(), &CameraSource::failed, this, &CameraDevice::failed);
    connect(_source.get(), &CameraSource::frameArrived, this, [this](const QVideoFrame& frame) {
        if (_active)
            emit frameArrived(_newest = frame);
    });
    if (_active)
        _source->SetActive(true);
}

void CameraDevice::SetActive(bool active)
{
    if (std::exchange(_active, active) == active)
        return;
    // Cleared before the source is switched, so that a frame arriving during the switch is not
    // wiped.
    _newest = {};
    if (_source)
        _source->SetActive(active);
}

bool CameraDevice::SetFocusMode(FocusMode)
{
    return _source && _source->FocusContinuously();
}

bool CameraDevice::SetFlash(bool on)
{
    Platform::Device& device = Platform::Device::Current();
    // What the camera did, whatever the device says it has.
    const bool done = _source && _source->SetTorch(on);
    // A refused request is recorded as off, and so is switching off.
    device.Requests().torch = on && done;
    return done;
}

bool CameraDevice::SetFrameFormat(PixelFormat, bool wanted)
{
    // The wish is kept even without a source, though the answer is then false.
    _deliversRgb = wanted;
    return HasSource();
}

QImage CameraDevice::GetCameraImage(PixelFormat) const
{
    return _deliversRgb ? Colours(_newest).convertedTo(QImage::Format_RGB888) : QImage();
}

} // namespace Vision
