/*
 * Passes frames from the thread that emits them to the receiver's own through a single slot,
 * _newest, guarded by the mutex. Keep overwrites a waiting frame, so a busy receiver skips frames.
 * Deliver empties the slot and emits without the lock.
 */
#include "platform/media/FrameReceiver.h"

namespace Platform {

FrameReceiver::FrameReceiver(QObject* parent) : QObject(parent)
{
    connect(&_sink, &QVideoSink::videoFrameChanged, this, &FrameReceiver::Keep, Qt::DirectConnection);
    _sink.moveToThread(&_thread);
    _thread.start();
}

FrameReceiver::~FrameReceiver()
{
    _sink.disconnect(this);
    _thread.quit();
    _thread.wait();
}

void FrameReceiver::DropStaleFrame(double seconds)
{
    constexpr double NEAR_ENOUGH = 0.5;
    const QMutexLocker lock(&_mutex);
    if (std::abs(double(_newest.startTime()) / 1e6 - seconds) > NEAR_ENOUGH)
        _newest = {};
}

void FrameReceiver::Keep(const QVideoFrame& frame)
{
    // The backend sends an empty frame when it flushes, which would show as a flicker.
    if (!frame.isValid())
        return;
    const QMutexLocker lock(&_mutex);
    // Only filling an empty slot posts a Deliver: three frames before it runs give one signal,
    // with the third.
    if (!std::exchange(_newest, frame).isValid())
        QMetaObject::invokeMethod(this, &FrameReceiver::Deliver, Qt::QueuedConnection);
}

void FrameReceiver::Deliver()
{
    QMutexLocker lock(&_mutex);
    const QVideoFrame frame = std::exchange(_newest, {});
    lock.unlock();
    // Empty when DropStaleFrame came first.
    if (frame.isValid())
        emit frameReceived(frame);
}

} // namespace Platform
