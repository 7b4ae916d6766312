#pragma once

#include "platform/vision/camera/CameraSource.h"

#include <QMediaPlayer>
#include <QVideoSink>

namespace Vision {

/// Plays a video over and over, without its sound.
class VideoFileCamera : public CameraSource {
    Q_OBJECT

public:
    explicit VideoFileCamera(const QString& path);

    void SetActive(bool active) override;

private:
    QVideoSink _sink;
    QMediaPlayer _player;
    bool _active = false;
};

} // namespace Vision
