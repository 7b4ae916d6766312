#pragma once

#include "app/media/MediaInfo.h"
#include "app/media/controls/MediaPlayerUIView.h"
#include "platform/media/AudioSource.h"

namespace VONK::Library::Media {

/// What the audio players share: streaming one clip into an audio source, keeping a set of controls and the subtitles
/// in step with it, and seeking by the slider, which the sound follows at once.
class AudioPlayerBase : public Platform::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Platform::AudioSource* audioSource MEMBER _audioSource)
    Q_PROPERTY(VONK::Library::Media::MediaPlayerUIView* mediaPlayerUIView READ View WRITE SetMediaPlayerUIView)
    /// Unless set, that of the controls.
    Q_PROPERTY(VONK::Library::Media::SubtitleController* subtitleController MEMBER _subtitleController)

public:
    MediaPlayerUIView* View() const { return _view; }
    void SetMediaPlayerUIView(MediaPlayerUIView* view);
    Platform::Slider* ProgressBar() const { return _view ? _view->ProgressBar() : nullptr; }

    bool HasClip() const { return _hasClip; }

    /// Loads the current item anew, and plays it.
    void PreparePlayer();
    /// Starts or continues the loaded clip.
    Q_INVOKABLE void PlayMedia();
    /// Both also keep a clip that is still loading from starting.
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void Stop();
    /// Ends a running load, and unloads.
    void Clear();
    void SetTime(double seconds);

signals:
    void errorLoadingContent(const QString& error);

protected:
    virtual QUrl Address() const = 0;
    virtual void OnLoaded() {}
    virtual void OnLoadFailed(const QString& error) = 0;
    virtual void OnPlayStarted() {}
    /// The clip has played to its end.
    virtual void OnEnded() {}
    /// The reader has let go of the slider of a playing clip at its very end.
    virtual void OnDraggedToEnd() {}

    void SetupSubtitles(const QString& filepath);

private:
    void Update() override;
    Platform::Routine LoadAsync();
    void FailToLoad();
    void ShowPlaying(bool playing);
    void SetProgress(double progress);

    void OnProgressBarPressDown(Platform::Slider* slider);
    void OnProgressBarMoveByUser(Platform::Slider* slider);
    void OnProgressBarPressUp(Platform::Slider* slider);

    QPointer<Platform::AudioSource> _audioSource;
    QPointer<MediaPlayerUIView> _view;
    QPointer<SubtitleController> _subtitleController;
    Platform::RoutineHandle _load;
    bool _hasClip = false;
    /// Playback is wanted: a source that rests nevertheless has reached the end.
    bool _playMode = false;
    bool _wasPlayingBeforePress = false;
    bool _pressedByUser = false;
    double _progress = 0;
};

} // namespace VONK::Library::Media
