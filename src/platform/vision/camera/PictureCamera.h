#pragma once

#include "platform/vision/camera/CameraSource.h"

#include <QTimer>

namespace Vision {

/// A camera that sees whatever picture it was last given, thirty times a second.
class PictureCamera : public CameraSource {
    Q_OBJECT

public:
    explicit PictureCamera(const QImage& picture = {});

    void SetPicture(const QImage& picture);
    void SetActive(bool active) override;

private:
    QVideoFrame _frame;
    QTimer _shutter;
};

} // namespace Vision
