/*
 * Turns the playback signals raised on this surface into its state, its controls and the picture
 * on its plane. The constructor ties each playback signal to a change of the flags and a UI mode,
 * while Awake ties the plane's picture to its colour and aspect ratio. The preview and the video
 * texture are kept side by side, so the plane can switch between them.
 */
#include "app/media/video/VideoObject.h"

#include "framework/util/TextureUtil.h"

namespace VONK::Library::Media {

VideoObject::VideoObject()
{
    // Connected here, so that the surface is up to date before any listener of the scene runs.
    connect(this, &VideoObject::prepareBegin, [this] {
        _isPreparing = true;
        SetUiToModeLoading();
    });
    connect(this, &VideoObject::prepareFinished, [this] {
        _isPreparing = false;
        SetUiToModePause();
    });
    connect(this, &VideoObject::playBegin, [this] {
        _isPlaying = true;
        SetUiToModePlaying();
    });
    connect(this, &VideoObject::paused, [this] {
        _isPlaying = false;
        SetUiToModePause();
    });
    connect(this, &VideoObject::stopped, [this] { ReturnToPreview(); });
    // At the end of a video the controller raises stopped first, which puts the preview on the
    // plane; showing the video texture here brings the video back behind the replay button.
    connect(this, &VideoObject::playFinished, [this] {
        _isPlaying = false;
        SetUiToModeFinishedPlaying();
        ShowVideoTexture();
    });
}

void VideoObject::Awake()
{
    connect(_videoPlane, &Platform::VideoPlane::pictureChanged, this, &VideoObject::FollowPicture);
    // The plane may have a picture already, for which no pictureChanged would come.
    FollowPicture();
}

void VideoObject::SetMediaInfo(MediaInfoPtr mediaInfo, bool loadAndUpdatedPreviewTexture)
{
    // The new preview is loaded but not shown; that takes ShowPreviewTexture. Without the flag the
    // former preview image stays, and an empty path clears it.
    _mediaInfo = std::move(mediaInfo);
    if (!loadAndUpdatedPreviewTexture)
        return;
    const QString path = _mediaInfo ? _mediaInfo->previewImageFilepath : QString();
    _previewTexture = path.isEmpty() ? QImage() : VONK::Utils::TextureUtil::LoadTexture2DFromPath(path);
}

void VideoObject::SetVideoTexture(Platform::VideoTexture* texture)
{
    _videoTexture = texture;
    ShowVideoTexture();
}

void VideoObject::ShowPreviewTexture()
{
    _videoPlane->Show(_previewTexture);
}

void VideoObject::ShowVideoTexture()
{
    _videoPlane->Show(_videoTexture);
}

void VideoObject::ReturnToPreview()
{
    _isPreparing = _isPlaying = false;
    SetUiToModePause();
    ShowPreviewTexture();
}

void VideoObject::SetUi(UiMode mode)
{
    // A surface may have no controls. Otherwise all four are set, so what a mode leaves out is
    // hidden.
    if (!_mediaPlayerUIView)
        return;
    MediaPlayerUIViewModel& controls = *_mediaPlayerUIView->ViewModel();
    controls.SetShowLoadingIcon(mode.loading);
    controls.SetShowPlayButton(mode.play);
    controls.SetShowPauseButton(mode.pause);
    controls.SetShowReplayButton(mode.replay);
}

void VideoObject::FollowPicture()
{
    const QSizeF size = _videoPlane->PictureSize();
    _videoPlane->SetColor(size.isEmpty() ? _emptyTextureColor : _validTextureColor);
    // An empty picture keeps the last ratio, which also avoids a division by zero. A picture of
    // 1920 by 1080 gives about 1.78.
    if (!size.isEmpty() && _autoAdjustAspectRatio) {
        _aspectRatio = size.width() / size.height();
        emit aspectRatioChanged();
    }
}

} // namespace VONK::Library::Media
