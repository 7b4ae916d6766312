/*
 * Stands in for a camera by emitting one stored frame at each timer tick while active; a new
 * picture goes out with the next tick.
 */
#include "platform/vision/camera/PictureCamera.h"

#include "platform/vision/camera/VideoFrames.h"

namespace Vision {

PictureCamera::PictureCamera(const QImage& picture) : _frame(ToVideoFrame(picture))
{
    _shutter.setTimerType(Qt::PreciseTimer);
    // Integer division makes this 33 ms, slightly more than thirty frames a second.
    _shutter.setInterval(1000 / 30);
    connect(&_shutter, &QTimer::timeout, this, [this] { emit frameArrived(_frame); });
}

void PictureCamera::SetPicture(const QImage& picture)
{
    _frame = ToVideoFrame(picture);
}

void PictureCamera::SetActive(bool active)
{
    if (active)
        _shutter.start();
    else
        _shutter.stop();
}

} // namespace Vision
