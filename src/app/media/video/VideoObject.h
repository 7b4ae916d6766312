#pragma once

#include "app/media/MediaInfo.h"
#include "app/media/controls/MediaPlayerUIView.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoPlane.h"

namespace VONK::Library::Media {

/// A surface for the scene's one video player: a plane that shows a preview or the video, and its controls. The
/// VideoPlayerController tells it what happens by raising its signals.
class VideoObject : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::VideoPlane* videoPlane MEMBER _videoPlane)
    Q_PROPERTY(VONK::Library::Media::MediaPlayerUIView* mediaPlayerUIView MEMBER _mediaPlayerUIView)
    Q_PROPERTY(Platform::AudioSource* audioSource MEMBER _audioSource)
    Q_PROPERTY(QColor emptyTextureColor MEMBER _emptyTextureColor)
    Q_PROPERTY(QColor validTextureColor MEMBER _validTextureColor)
    Q_PROPERTY(bool autoAdjustAspectRatio MEMBER _autoAdjustAspectRatio)
    /// Of the last picture shown, for the scene to fit the plane to.
    Q_PROPERTY(qreal aspectRatio MEMBER _aspectRatio NOTIFY aspectRatioChanged)

public:
    VideoObject();

    const MediaInfoPtr& MediaInfo() const { return _mediaInfo; }
    void SetMediaInfo(MediaInfoPtr mediaInfo, bool loadAndUpdatedPreviewTexture);

    Platform::VideoPlane* VideoPlane() const { return _videoPlane; }
    Platform::AudioSource* AudioSource() const { return _audioSource; }
    Media::MediaPlayerUIView* MediaPlayerUIView() const { return _mediaPlayerUIView; }

    bool IsPreparing() const { return _isPreparing; }
    bool IsPlaying() const { return _isPlaying; }

    /// Also shows it.
    void SetVideoTexture(Platform::VideoTexture* texture);
    void ShowPreviewTexture();
    void ShowVideoTexture();

    void SetUiToModeLoading() { SetUi({.loading = true, .pause = true}); }
    void SetUiToModePause() { SetUi({.play = true}); }
    void SetUiToModePlaying() { SetUi({.pause = true}); }
    void SetUiToModeFinishedPlaying() { SetUi({.play = true, .replay = true}); }

    /// The player has stopped, failed or moved to another surface: this one is ready for a tap again.
    void ReturnToPreview();

signals:
    void prepareBegin(VONK::Library::Media::VideoObject* videoObject);
    void prepareFinished(VONK::Library::Media::VideoObject* videoObject);
    void playBegin(VONK::Library::Media::VideoObject* videoObject);
    void paused(VONK::Library::Media::VideoObject* videoObject);
    void stopped(VONK::Library::Media::VideoObject* videoObject);
    void playFinished(VONK::Library::Media::VideoObject* videoObject);
    void aspectRatioChanged();

private:
    struct UiMode {
        bool loading = false;
        bool play = false;
        bool pause = false;
        bool replay = false;
    };

    void Awake() override;
    void SetUi(UiMode mode);
    void FollowPicture();

    MediaInfoPtr _mediaInfo;
    QPointer<Platform::VideoPlane> _videoPlane;
    QPointer<Media::MediaPlayerUIView> _mediaPlayerUIView;
    QPointer<Platform::AudioSource> _audioSource;
    QImage _previewTexture;
    QPointer<Platform::VideoTexture> _videoTexture;
    QColor _emptyTextureColor = Qt::white;
    QColor _validTextureColor = Qt::white;
    bool _autoAdjustAspectRatio = true;
    qreal _aspectRatio = 16.0 / 9;
    bool _isPreparing = false;
    bool _isPlaying = false;
};

} // namespace VONK::Library::Media
