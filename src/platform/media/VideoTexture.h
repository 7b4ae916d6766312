#pragma once

#include <QObject>
#include <QVideoFrame>

namespace Platform {

/// The moving picture of a video player. Any number of planes can show it, and it keeps its last frame, so a plane that
/// joins while the video rests has something to show.
class VideoTexture : public QObject {
    Q_OBJECT

public:
    /// Invalid until the first picture is decoded.
    const QVideoFrame& Frame() const { return _frame; }

    void SetFrame(const QVideoFrame& frame)
    {
        _frame = frame;
        emit frameChanged();
    }

signals:
    void frameChanged();

private:
    QVideoFrame _frame;
};

} // namespace Platform
