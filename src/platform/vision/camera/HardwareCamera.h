/*
 * A camera source for a real device, with torch and focus control where the device supports them.
 */
#pragma once

#include "platform/vision/camera/CameraSource.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QVideoSink>

namespace Vision {

class HardwareCamera : public CameraSource {
    Q_OBJECT

public:
    explicit HardwareCamera(const QCameraDevice& device);

    void SetActive(bool active) override;
    bool SetTorch(bool on) override;
    bool FocusContinuously() override;

private:
    QCamera _camera;
    QVideoSink _sink;
    // Declared last and so destroyed first, before the camera and the sink that it points to.
    QMediaCaptureSession _session;
};

} // namespace Vision
