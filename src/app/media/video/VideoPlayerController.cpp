/*
 * Moves one video player between surfaces and steers it through loading, playing, seeking and the
 * end. Play compares the request with what the player holds and either goes on with PlayMedia or
 * loads anew through PreparePlayer and the routine LoadAsync, which calls PlayMedia if playback is
 * still wanted. Update watches for the end of the video, and errors end in ReportError. The
 * surface learns of the steps through the signals that Raise sends.
 */
#include "app/media/video/VideoPlayerController.h"

#include "app/media/MediaAddress.h"
#include "platform/Log.h"

using namespace Platform;

namespace VONK::Library::Media {

void VideoPlayerController::Awake()
{
    SceneInstance::Awake();
    connect(_videoPlayer, &VideoPlayer::errorReceived, this, &VideoPlayerController::OnVideoPlayerError);
    connect(_videoPlayer, &VideoPlayer::seekCompleted, this, &VideoPlayerController::OnSeekCompleted);
}

bool VideoPlayerController::AudioModeIsAudioSource() const
{
    return _videoPlayer->OutputMode() == VideoPlayer::AudioOutputMode::AudioSource;
}

void VideoPlayerController::Play(Media::VideoObject* videoObject)
{
    const MediaInfoPtr media = videoObject ? videoObject->MediaInfo() : nullptr;
    // Must be asked before the lines below replace the surface and the MediaInfo it compares with.
    const PlayStart start = StartFor(videoObject, media);
    _errorReceived = false;

    // A surface with the same media gets no Stop, so the video runs on while MoveTo sets the old
    // surface back to its preview.
    if (start == PlayStart::OtherMedia && _videoObject && _videoObject != videoObject)
        Stop();
    MoveTo(videoObject);
    _mediaInfo = media;
    // Set after Stop, which clears it.
    _playRequested = true;

    if (!media) {
        Log::Error("Kein Video Inhalt zu laden?! Fehler zeigen!");
        return ReportError(NO_VIDEO_DATA);
    }
    SetMediaPlayerUIView(videoObject->MediaPlayerUIView());
    SetupSubtitles();
    start == PlayStart::Prepared || start == PlayStart::TakesOverLoad ? PlayMedia() : PreparePlayer();
}

VideoPlayerController::PlayStart VideoPlayerController::StartFor(const Media::VideoObject* videoObject,
                                                                 const MediaInfoPtr& media) const
{
    if (!_videoObject || !media || media != _mediaInfo)
        return PlayStart::OtherMedia;
    if (_prepared)
        return PlayStart::Prepared;
    // Playing again on the same surface during its load does not count as a takeover: the load
    // begins anew.
    if (_load.IsRunning() && videoObject != _videoObject)
        return PlayStart::TakesOverLoad;
    return PlayStart::Unloaded;
}

void VideoPlayerController::Pause()
{
    Halt();
    Raise(&VideoObject::paused);
}

void VideoPlayerController::Stop()
{
    Halt();
    _freezeAfterSeek = false;
    Raise(&VideoObject::stopped);
}

void VideoPlayerController::Halt()
{
    // With these cleared, a running load ends without playing, a late seekCompleted starts
    // nothing, and Update does not take the resting player for one at its end.
    _waitingForSeek = _playRequested = _playMode = _wasPlaying = false;
    _videoPlayer->Pause();
}

void VideoPlayerController::SetTime(double seconds)
{
    if (!_prepared)
        return;
    // Set before the call, so that a seekCompleted raised from within it still finds the flag to
    // clear.
    _waitingForSeek = true;
    _videoPlayer->SetTime(seconds);
}

void VideoPlayerController::SetShare(double share)
{
    if (!_prepared)
        return;
    _waitingForSeek = true;
    _videoPlayer->SetShare(share);
}

void VideoPlayerController::OnSeekCompleted()
{
    _waitingForSeek = false;
    // Starts what PlayMedia held back during the seek. A seek in a running video leaves
    // _wasPlaying set and needs no new start.
    if (_playMode && !_wasPlaying)
        PlayMedia();
}

void VideoPlayerController::MoveTo(Media::VideoObject* videoObject)
{
    if (_videoObject && _videoObject != videoObject)
        _videoObject->ReturnToPreview();
    _videoObject = videoObject;
}

void VideoPlayerController::SetupSubtitles()
{
    if (!_view)
        return;
    // The reader's choice of showing them stays for the next item that has some.
    if (_mediaInfo->subtitlesFilepath.isEmpty()) {
        _view->SetSubtitlesAllowed(false);
    } else {
        _view->SetupSubtitles(_mediaInfo->subtitlesFilepath);
    }
}

void VideoPlayerController::PreparePlayer()
{
    Raise(&VideoObject::prepareBegin);
    // The old routine must end before the player is unloaded, or it would go on waiting for a
    // video that is no longer wanted.
    _load.Stop();
    _videoPlayer->Unload();
    _prepared = _playMode = _wasPlaying = _waitingForSeek = _freezeAfterSeek = false;
    SetProgress(0);
    UpdateTimeLabels();
    _load = StartRoutine(LoadAsync());
}

Routine VideoPlayerController::LoadAsync()
{
    co_await EndOfFrame();
    if (AudioModeIsAudioSource()) {
        // The surface may have gone or changed during the wait, so it is looked up only now.
        AudioSource* own = _videoObject ? _videoObject->AudioSource() : nullptr;
        _videoPlayer->SetTargetAudioSource(own ? own : _fallbackAudioSource.data());
    }
    _videoPlayer->Prepare(MediaAddress(_mediaInfo->filepath));
    // An error leaves this loop by way of ReportError, which stops the routine.
    while (!_videoPlayer->IsPrepared())
        co_await EndOfFrame();

    // Set before the signal, so that a listener of prepareFinished can already seek. A Pause
    // during the load has cleared _playRequested, and the video then rests.
    _prepared = true;
    UpdateTimeLabels();
    Raise(&VideoObject::prepareFinished);
    if (_playRequested)
        PlayMedia();
}

void VideoPlayerController::PlayMedia()
{
    if (!_videoObject)
        return;
    _playMode = true;
    _wasPlaying = false;
    // Before its own load has begun, the player still holds the last picture of the previous video.
    if (_prepared)
        _videoObject->SetVideoTexture(_videoPlayer->Texture());
    // The wish to play is noted in _playMode; OnSeekCompleted calls this method again.
    if (_waitingForSeek)
        return;

    _videoPlayer->Play();
    _wasPlaying = _videoPlayer->IsPlaying();
    Raise(&VideoObject::playBegin);
    emit playStarted(_videoObject);
}

void VideoPlayerController::Update()
{
    if (!_prepared)
        return;
    // The surface is gone, as those on a page are when its book closes.
    if (!_videoObject)
        return Halt();

    if (_videoPlayer->IsPlaying()) {
        UpdateSliderValue();
    } else if (_playMode && _wasPlaying) {
        // Stop clears _playMode, so the end is reported once. It also shows the preview, which is
        // why playFinished has to follow it.
        SetProgress(1);
        Stop();
        VideoFinishedPlaying();
    }
    UpdateTimeLabels();
}

void VideoPlayerController::VideoFinishedPlaying()
{
    Raise(&VideoObject::playFinished);
    emit playFinished(_videoObject);
}

void VideoPlayerController::OnVideoPlayerError(const QString& message)
{
    Log::Error("FIRE VIDEO PLAYER CONTROLLER ERROR");
    ReportError(message);
}

void VideoPlayerController::ReportError(const QString& message)
{
    Log::Error("OnVideoPlayerError 2 " + message);
    // The first error since the last Play goes through; later ones are just logged.
    if (std::exchange(_errorReceived, true))
        return;

    _load.Stop();
    // The next Play of the same media then finds it unloaded and tries a new load.
    _prepared = false;
    Halt();
    if (_videoObject)
        _videoObject->ReturnToPreview();
    emit errorOccured(message);
}

void VideoPlayerController::Raise(SurfaceSignal signal)
{
    if (Media::VideoObject* surface = _videoObject)
        emit(surface->*signal)(surface);
}

} // namespace VONK::Library::Media
