#pragma once

#include <QMutex>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

namespace Platform {

/// A video sink that never keeps the decoder waiting for the main thread, which gets the newest frame whenever it is
/// free. The backend drops a frame that a sink has not taken within 300 ms and may fail the whole playback over it; and
/// during a seek the main thread is itself waiting for the decoder.
class FrameReceiver : public QObject {
    Q_OBJECT

public:
    explicit FrameReceiver(QObject* parent);
    ~FrameReceiver() override;

    QVideoSink* Sink() { return &_sink; }

    /// Drops a frame from before a seek to this time that is still waiting to be delivered.
    void DropStaleFrame(double seconds);

signals:
    void frameReceived(const QVideoFrame& frame);

private:
    void Keep(const QVideoFrame& frame);
    void Deliver();

    QThread _thread;
    QMutex _mutex;
    QVideoFrame _newest;
    QVideoSink _sink;
};

} // namespace Platform
