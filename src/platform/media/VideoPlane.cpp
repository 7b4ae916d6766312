/*
 * Switches between a still and a followed texture, and feeds the sink. A new texture, a new frame
 * and a new sink all lead to TakeFrame, where a valid _videoSize means that video shows.
 */
#include "platform/media/VideoPlane.h"

namespace Platform {

void VideoPlane::Show(const QImage& still)
{
    // Set first, because Follow may already emit pictureChanged.
    _still = still;
    Follow(nullptr);
    emit pictureChanged();
}

void VideoPlane::Show(VideoTexture* video)
{
    if (video)
        Follow(video);
    else
        Show(QImage());
}

void VideoPlane::SetColor(const QColor& color)
{
    if (std::exchange(_color, color) != color)
        emit colorChanged();
}

void VideoPlane::SetSink(QVideoSink* sink)
{
    _sink = sink;
    TakeFrame();
}

void VideoPlane::Follow(VideoTexture* video)
{
    if (_video)
        _video->disconnect(this);
    _video = video;
    if (_video)
        connect(_video, &VideoTexture::frameChanged, this, &VideoPlane::TakeFrame);
    TakeFrame();
}

void VideoPlane::TakeFrame()
{
    const QVideoFrame frame = _video ? _video->Frame() : QVideoFrame();
    const QSize size = frame.isValid() ? frame.size() : QSize();
    // Frames of unchanged size reach the sink without a signal.
    if (std::exchange(_videoSize, size) != size)
        emit pictureChanged();
    if (_sink && frame.isValid())
        _sink->setVideoFrame(frame);
}

} // namespace Platform
