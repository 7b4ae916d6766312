#pragma once

#include "platform/vision/camera/CameraSource.h"

namespace Vision {

/// The engine's camera, whichever source is behind it.
class CameraDevice : public QObject {
    Q_OBJECT

public:
    enum class FocusMode { FOCUS_MODE_CONTINUOUSAUTO };
    enum class PixelFormat { RGB888 };

    bool HasSource() const { return bool(_source); }
    void SetSource(std::unique_ptr<CameraSource> source);

    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// These three answer whether the camera could do it.
    bool SetFocusMode(FocusMode mode);
    bool SetFlash(bool on);
    bool SetFrameFormat(PixelFormat format, bool wanted);

    /// The newest picture. Null while the camera is off, and in a format that was not asked for.
    QImage GetCameraImage(PixelFormat format) const;

signals:
    void frameArrived(const QVideoFrame& frame);
    void failed(const QString& reason);

private:
    std::unique_ptr<CameraSource> _source;
    QVideoFrame _newest;
    bool _active = false;
    bool _deliversRgb = false;
};

} // namespace Vision
