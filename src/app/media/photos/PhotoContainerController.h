#pragma once

#include "platform/ui/Image.h"
#include "widgets/zoom/PinchZoomObject.h"

namespace VONK::Library::Media {

/// One of the photo viewer's two places for a picture: it owns the picture that it shows, and keeps its aspect ratio.
class PhotoContainerController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::UI::PinchZoomObject* pinchZoomObject MEMBER _pinchZoomObject)
    Q_PROPERTY(Platform::Image* imagePhoto MEMBER _imagePhoto)
    /// Width over height of what it shows, or of itself while it shows nothing.
    Q_PROPERTY(qreal aspectRatio READ AspectRatio NOTIFY photoChanged)

public:
    /// The picture replaces the one before, which is freed; an empty one shows nothing.
    void SetPhotoTexture(const QImage& texture, bool isPreviewTexture);
    bool PhotoIsPreview() const { return _photoIsPreview; }
    qreal AspectRatio() const;

    void SetPosition(qreal x, qreal y) { Object()->SetAnchoredPosition({x, y}); }
    QPointF GetPosition() const { return Object()->AnchoredPosition(); }
    void ResetPinchZoom();
    void UpdateContainerSize(bool resetPhotoPosition);

    /// The picture it shows, -1 while it waits for one.
    int currentPhotoIndex = -1;
    /// The page whose place it takes.
    int currentCellIndex = 0;

signals:
    void photoChanged();

private:
    QPointer<UI::PinchZoomObject> _pinchZoomObject;
    QPointer<Platform::Image> _imagePhoto;
    QImage _texture;
    bool _photoIsPreview = false;
};

} // namespace VONK::Library::Media
