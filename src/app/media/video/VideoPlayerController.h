#pragma once

#include "app/media/SceneInstance.h"
#include "app/media/video/VideoObject.h"
#include "platform/media/VideoPlayer.h"

namespace VONK::Library::Media {

/// Plays the scene's one video player on one surface at a time. A surface that shares the current MediaInfo takes the
/// video over where it stands; any other has it loaded anew.
class VideoPlayerController : public SceneInstance<VideoPlayerController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::VideoPlayer* videoPlayer MEMBER _videoPlayer)
    /// For a surface that has none.
    Q_PROPERTY(Platform::AudioSource* fallbackAudioSource MEMBER _fallbackAudioSource)

public:
    static constexpr auto NO_VIDEO_DATA = "no video data";

    /// The surface being driven.
    Media::VideoObject* VideoObject() const { return _videoObject; }
    bool AudioModeIsAudioSource() const;

    void Play(Media::VideoObject* videoObject);
    void Pause();
    /// Like Pause it keeps the position, but the surface shows its preview again.
    void Stop();
    void SetTime(double seconds);
    /// A place on the timeline, from 0 to 1; kept until the length is known.
    void SetShare(double share);

signals:
    void playStarted(VONK::Library::Media::VideoObject* videoObject);
    void playFinished(VONK::Library::Media::VideoObject* videoObject);
    /// Once for each load.
    void errorOccured(const QString& message);

private:
    using SurfaceSignal = void (Media::VideoObject::*)(Media::VideoObject*);

    /// What a request to play finds the player holding.
    enum class PlayStart {
        OtherMedia,    ///< none, or not the current MediaInfo: loaded anew
        Prepared,      ///< the current MediaInfo, loaded: plays at once
        TakesOverLoad, ///< the current MediaInfo, still loading for another surface: this one takes the load over
        Unloaded,      ///< the current MediaInfo with no load to take over: loaded anew
    };

    PlayStart StartFor(const Media::VideoObject* videoObject, const MediaInfoPtr& media) const;

    void Awake() override;
    void Update() override;

    void MoveTo(Media::VideoObject* videoObject);
    void SetMediaPlayerUIView(MediaPlayerUIView* view);
    void SetupSubtitles();
    void PreparePlayer();
    Platform::Routine LoadAsync();
    void PlayMedia();
    void Halt();
    void VideoFinishedPlaying();
    void OnSeekCompleted();
    void OnVideoPlayerError(const QString& message);
    void ReportError(const QString& message);
    void Raise(SurfaceSignal signal);

    void OnProgressBarPressDown(Platform::Slider* slider);
    void OnProgressBarMoveByUser(Platform::Slider* slider);
    void OnProgressBarPressUp(Platform::Slider* slider);
    void UpdateSliderValue();
    void UpdateTimeLabels();
    void SetProgress(double progress);

    QPointer<Platform::VideoPlayer> _videoPlayer;
    QPointer<Platform::AudioSource> _fallbackAudioSource;
    QPointer<Media::VideoObject> _videoObject;
    QPointer<MediaPlayerUIView> _view;
    MediaInfoPtr _mediaInfo;
    Platform::RoutineHandle _load;

    bool _prepared = false;
    bool _errorReceived = false;
    /// Play as soon as the preparation ends.
    bool _playRequested = false;
    /// Playback is wanted: a player that has been playing and rests nevertheless has reached the end.
    bool _playMode = false;
    bool _wasPlaying = false;
    bool _waitingForSeek = false;

    bool _pressedByUser = false;
    bool _wasPlayingBeforePress = false;
    double _progress = 0;
    /// The slider stays where the reader left it until the picture has moved away from the one at the press.
    bool _freezeAfterSeek = false;
    qint64 _frameAtPress = -1;
};

} // namespace VONK::Library::Media
