/*
 * Plays one audio item and keeps a view of controls in step with it. PreparePlayer starts
 * LoadAsync, which waits for the audio source and then plays; from there Update polls the source
 * and passes on times, progress and subtitles. _hasClip says that an item is loaded, _playMode
 * that it should be playing, and a source that is silent while _playMode is on has reached its
 * end. Pressing the progress bar pauses playback, and releasing it can resume it.
 */
#include "app/media/audio/AudioPlayerBase.h"

using namespace Platform;

namespace VONK::Library::Media {

void AudioPlayerBase::SetMediaPlayerUIView(MediaPlayerUIView* view)
{
    if (_view)
        _view->disconnect(this);
    _view = view;
    // A drag begun on the old view can't send its release here any more, so its state is dropped.
    _pressedByUser = _wasPlayingBeforePress = false;
    if (!view)
        return;
    connect(view, &MediaPlayerUIView::progressBarPressedDown, this, &AudioPlayerBase::OnProgressBarPressDown);
    connect(view, &MediaPlayerUIView::progressBarPressedMove, this, &AudioPlayerBase::OnProgressBarMoveByUser);
    connect(view, &MediaPlayerUIView::progressBarPressedUp, this, &AudioPlayerBase::OnProgressBarPressUp);
}

void AudioPlayerBase::SetupSubtitles(const QString& filepath)
{
    if (_subtitleController)
        _subtitleController->SetupForItem(filepath);
    else if (_view)
        _view->SetupSubtitles(filepath);
}

void AudioPlayerBase::PreparePlayer()
{
    Clear();
    SetProgress(0);
    if (_view) {
        _view->ViewModel()->ShowNothingToOperate();
        _view->ViewModel()->ShowTimes(0, 0);
    }
    // Set after Clear, which resets it. A Pause during loading turns it off again, and LoadAsync
    // then leaves the item loaded without playing it.
    _playMode = true;
    _load = StartRoutine(LoadAsync());
}

Routine AudioPlayerBase::LoadAsync()
{
    co_await EndOfFrame();
    _audioSource->Prepare(Address());
    while (!_audioSource->IsPrepared() && _audioSource->Error().isEmpty())
        co_await EndOfFrame();

    if (!_audioSource->IsPrepared()) {
        FailToLoad();
        co_return;
    }
    _hasClip = true;
    if (_view)
        _view->ViewModel()->SetShowProgressBar(true);
    OnLoaded();
    if (_playMode)
        PlayMedia();
}

void AudioPlayerBase::FailToLoad()
{
    _hasClip = _playMode = false;
    if (_view)
        _view->ViewModel()->ShowNothingToOperate();
    OnLoadFailed(_audioSource->Error());
}

void AudioPlayerBase::PlayMedia()
{
    if (!_hasClip)
        return;
    // At the end, playing starts over; Stop leaves _progress as it is, so it is reset here.
    if (_progress >= 1) {
        Stop();
        SetProgress(0);
    }
    _playMode = true;
    _audioSource->Play();
    OnPlayStarted();
}

void AudioPlayerBase::Pause()
{
    ShowPlaying(false);
    // Must be off once the source falls silent, or Update would take the pause for the end.
    _playMode = false;
    _audioSource->Pause();
}

void AudioPlayerBase::Stop()
{
    Pause();
    _audioSource->Stop();
}

void AudioPlayerBase::Clear()
{
    // A load still waiting could otherwise go on and set _hasClip after the unload below.
    _load.Stop();
    ShowPlaying(false);
    _hasClip = _playMode = false;
    _audioSource->Unload();
}

void AudioPlayerBase::SetTime(double seconds)
{
    _audioSource->SetTime(seconds);
}

void AudioPlayerBase::Update()
{
    if (!_hasClip)
        return;
    if (!_audioSource->IsPrepared())
        return FailToLoad();

    const double length = _audioSource->Length();
    const bool playing = _audioSource->IsPlaying();
    ShowPlaying(playing);
    if (playing) {
        SetProgress(length > 0 ? _audioSource->CurrentTime() / length : 0);
    } else if (_playMode) {
        // The source stopped although it should play, so the end is reached. Stop turns _playMode
        // off, which keeps OnEnded from coming again at the next Update.
        SetProgress(1);
        Stop();
        OnEnded();
    }

    if (_view)
        _view->ViewModel()->ShowTimes(_progress * length, length);
    if (_subtitleController && _subtitleController->SubtitlesAllowed())
        _subtitleController->SetTime(_progress * length);
}

void AudioPlayerBase::ShowPlaying(bool playing)
{
    if (_view)
        _view->ViewModel()->ShowPlaying(playing);
}

void AudioPlayerBase::SetProgress(double progress)
{
    _progress = progress;
    if (_view)
        _view->ViewModel()->SetProgress(progress);
}

void AudioPlayerBase::OnProgressBarPressDown(Slider*)
{
    _pressedByUser = true;
    // Read before Pause, which stops the source.
    _wasPlayingBeforePress = _audioSource->IsPlaying();
    Pause();
}

void AudioPlayerBase::OnProgressBarMoveByUser(Slider* slider)
{
    if (!_pressedByUser || slider->Value() == _progress)
        return;
    SetProgress(slider->Value());
    _audioSource->SetShare(_progress);
}

void AudioPlayerBase::OnProgressBarPressUp(Slider*)
{
    _pressedByUser = false;
    const bool wasPlaying = std::exchange(_wasPlayingBeforePress, false);
    // Released at the end, an item that was playing counts as finished, and one that was paused
    // just stops. Released earlier, it resumes only if it was playing before the press.
    if (_progress >= 1) {
        Stop();
        if (wasPlaying)
            OnDraggedToEnd();
    } else if (wasPlaying) {
        PlayMedia();
    }
}

} // namespace VONK::Library::Media
