/*
 * Holds one picture with its preview flag, passes it to the image as a sprite and puts the pinch
 * zoom back on request.
 */
#include "app/media/photos/PhotoContainerController.h"

#include "framework/util/TextureUtil.h"

namespace VONK::Library::Media {

void PhotoContainerController::SetPhotoTexture(const QImage& texture, bool isPreviewTexture)
{
    _photoIsPreview = isPreviewTexture;
    _texture = texture;
    if (_imagePhoto)
        _imagePhoto->SetSprite(texture.isNull() ? Platform::Sprite()
                                                : Utils::TextureUtil::GetSpriteFromTexture(texture));
    // Sent after the picture is stored, because the aspect ratio that listeners then read comes
    // from it.
    emit photoChanged();
}

qreal PhotoContainerController::AspectRatio() const
{
    const QSizeF size = _texture.isNull() ? Object()->size() : QSizeF(_texture.size());
    // A picture of 1600 by 900 gives about 1.78; a height of zero gives 1 instead of a division by
    // zero.
    return size.height() > 0 ? size.width() / size.height() : 1;
}

void PhotoContainerController::ResetPinchZoom()
{
    if (!_pinchZoomObject)
        return;
    _pinchZoomObject->ResetScale();
    _pinchZoomObject->ResetPosition();
}

void PhotoContainerController::UpdateContainerSize(bool resetPhotoPosition)
{
    // Puts back the position only; the zoom scale stays, unlike in ResetPinchZoom.
    if (resetPhotoPosition && _pinchZoomObject)
        _pinchZoomObject->ResetPosition();
}

} // namespace VONK::Library::Media
