#pragma once

#include "platform/media/VideoTexture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Sprite.h"

#include <QVideoSink>

namespace Platform {

/// The logic of a plane that shows a still picture, a video texture or, without either, its plain colour. Scenes use
/// VideoPlane, which adds the items that draw.
class VideoPlane : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VideoPlaneBase)
    Q_PROPERTY(Platform::Sprite still READ Still NOTIFY pictureChanged)
    Q_PROPERTY(bool showsVideo READ ShowsVideo NOTIFY pictureChanged)
    Q_PROPERTY(QSize pictureSize READ PictureSize NOTIFY pictureChanged)
    /// It also tints a still picture.
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(QVideoSink* sink READ Sink WRITE SetSink)

public:
    void Show(const QImage& still);
    /// What the plane showed before stays until the texture has a picture.
    void Show(VideoTexture* video);

    Sprite Still() const { return {.texture = _still}; }
    bool ShowsVideo() const { return _videoSize.isValid(); }
    /// Empty while there is no picture.
    QSize PictureSize() const { return ShowsVideo() ? _videoSize : _still.size(); }

    QColor Color() const { return _color; }
    void SetColor(const QColor& color);

    QVideoSink* Sink() const { return _sink; }
    void SetSink(QVideoSink* sink);

signals:
    void pictureChanged();
    void colorChanged();

private:
    void Follow(VideoTexture* video);
    void TakeFrame();

    QImage _still;
    QPointer<VideoTexture> _video;
    QSize _videoSize;
    QColor _color = Qt::white;
    QPointer<QVideoSink> _sink;
};

} // namespace Platform
