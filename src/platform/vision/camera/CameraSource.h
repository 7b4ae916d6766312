#pragma once

#include <QObject>
#include <QVideoFrame>

#include <memory>

namespace Vision {

/// Where the engine's pictures come from: a real camera, or a file that stands in for one.
class CameraSource : public QObject {
    Q_OBJECT

public:
    /// A picture, a video, the id or name of a camera, or nothing for the default camera. Null if there is no such.
    static std::unique_ptr<CameraSource> Open(const QString& deviceOrFile);

    virtual void SetActive(bool active) = 0;

    /// Both answer whether the camera could do it.
    virtual bool SetTorch(bool) { return false; }
    virtual bool FocusContinuously() { return false; }

signals:
    void frameArrived(const QVideoFrame& frame);
    void failed(const QString& reason);
};

} // namespace Vision
