/*
 * Keeps the last camera frame, passes it to the video sink and works out where points in camera
 * space land on an item.
 */
#include "platform/vision/scene/RenderCamera.h"

#include "platform/vision/camera/VideoFrames.h"
#include "platform/vision/tracking/PagePose.h"

namespace Vision {

void RenderCamera::Show(const QVideoFrame& frame)
{
    _frame = frame;
    if (_videoSink)
        _videoSink->setVideoFrame(frame);
}

QImage RenderCamera::VideoBackgroundTexture() const
{
    return Colours(_frame);
}

QMatrix4x4 RenderCamera::ProjectionOnto(const QQuickItem& item) const
{
    const QSizeF picture = PictureSize(), view = Object()->size();
    // The larger ratio fills the view: a 1280 x 720 picture in a 400 x 800 view is scaled by 800 /
    // 720 = 1.11, which gives a horizontal margin of about -511.
    const qreal scale = std::max(view.width() / picture.width(), view.height() / picture.height());
    const QSizeF margins = (view - picture * scale) / 2;
    const QTransform toView(scale, 0, 0, scale, margins.width(), margins.height());
    const QTransform toItem =
        Object()->itemTransform(nullptr, nullptr) * item.itemTransform(nullptr, nullptr).inverted();
    return QMatrix4x4(toView * toItem) * CameraToPicture(PictureSize());
}

} // namespace Vision
