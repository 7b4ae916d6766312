/*
 * Plays a video file into a sink, passes its frames on, and starts it again at the end for as long
 * as the source is active.
 */
#include "platform/vision/camera/VideoFileCamera.h"

namespace Vision {

VideoFileCamera::VideoFileCamera(const QString& path)
{
    connect(&_sink, &QVideoSink::videoFrameChanged, this, &CameraSource::frameArrived);
    connect(&_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& why) { emit failed(why); });

    // QMediaPlayer::setLoops has no effect on Qt 6.4's GStreamer backend.
    const auto rewind = [this](QMediaPlayer::MediaStatus status) {
        // The queued status may arrive after SetActive(false), and must not restart the video
        // then.
        if (status == QMediaPlayer::EndOfMedia && _active)
            _player.play();
    };
    // Queued, so that play() runs after the player has finished its status change, not from within
    // it.
    connect(&_player, &QMediaPlayer::mediaStatusChanged, this, rewind, Qt::QueuedConnection);

    _player.setVideoSink(&_sink);
    _player.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void VideoFileCamera::SetActive(bool active)
{
    _active = active;
    if (active)
        _player.play();
    else
        _player.pause();
}

} // namespace Vision
