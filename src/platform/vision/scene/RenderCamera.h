#pragma once

#include "platform/scene/Transform3D.h"

#include <QVideoFrame>
#include <QVideoSink>

namespace Vision {

/// The point of view of the scene, and the camera picture behind it. The picture fills this object's rectangle and is
/// cropped to it.
class RenderCamera : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVideoSink* videoSink MEMBER _videoSink)

public:
    Platform::Transform3D& Transform() const { return *Object()->RequireComponent<Platform::Transform3D>(); }

    void Show(const QVideoFrame& frame);
    QSize PictureSize() const { return _frame.size(); }

    /// The picture on display, which stays when the camera stops.
    QImage VideoBackgroundTexture() const;

    /// From the camera's space to an item's coordinates.
    QMatrix4x4 ProjectionOnto(const QQuickItem& item) const;

private:
    QPointer<QVideoSink> _videoSink;
    QVideoFrame _frame;
};

} // namespace Vision
