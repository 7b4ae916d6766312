/*
 * Drives one video on a page through the shared ContentPlayerController. Finding the target,
 * tapping and losing the target all end in Play, Pause or Stop, which keep the active state in
 * step with the player. A tap is held back for the double-tap time, because until then it may be
 * the first half of a double tap.
 */
#include "app/scan/content/ArContentVideo.h"

#include "app/media/content/ContentPlayerController.h"
#include "platform/Log.h"
#include "platform/scene/Time.h"

using namespace Platform;
using OZEL::Controllers::ContentPlayerController;
using VideoSurface = VONK::Library::Media::VideoObject;

namespace OZEL::AR {

void ArContentVideo::Awake()
{
    if (_videoObject)
        connect(_videoObject, &VideoSurface::playFinished, this, &ArContentVideo::OnFinished);
}

void ArContentVideo::OnDestroy()
{
    // The pending call captures this, so it must not outlive the object.
    _pendingSingleTap.Stop();
    Stop();
}

void ArContentVideo::OnTargetFound(VONK::AR::TrackableEventHandler* handler)
{
    Log::Info("ArVideo OnTargetFound : " + IdOf(handler));
    Log::Info(QString("ArVideo PlayOnTargetFound : ") + (PlayOnTargetFound() ? "True" : "False"));
    // A video starts by itself when nothing is active or it is the active one, so it does not
    // interrupt other content.
    if (PlayOnTargetFound() && (!AnyIsActive() || IsActive()))
        Play();
}

void ArContentVideo::OnTargetLost(VONK::AR::TrackableEventHandler* handler)
{
    Log::Info("ArVideo OnTargetLost : " + IdOf(handler));
    if (AnyIsActive())
        Pause();
}

void ArContentVideo::Play()
{
    Log::Info("ArContentVideo Play : " + FilePath());
    BecomeActive();
    ContentPlayerController::Instance()->PlayVideo(_videoObject);
}

void ArContentVideo::Pause()
{
    Log::Info("ArContentVideo Pause : " + FilePath());
    if (auto* player = ContentPlayerController::Instance())
        player->PauseVideo(_videoObject);
    StopBeingActive();
}

void ArContentVideo::Stop()
{
    // Without a player the video still gives up its active state.
    if (auto* player = ContentPlayerController::Instance())
        player->StopVideo(_videoObject);
    StopBeingActive();
}

void ArContentVideo::OnClick()
{
    // Cancelled first, so the second tap of a double tap does not also toggle playback.
    _pendingSingleTap.Stop();
    BecomeActive();
    if (IsDoubleTap()) {
        Log::Info("Play Video FullScreen");
        ContentPlayerController::Instance()->PlayVideoFullScreen(_videoObject);
        return;
    }
    _timeFirstTap = Time::Unscaled();
    _pendingSingleTap = CallAfter(_doubleTapTime, [this] { OnSingleTap(); });
}

bool ArContentVideo::IsDoubleTap() const
{
    // With 0.5 s and a first tap at 10.0, a tap at 10.3 is a double tap and one at 10.6 a new
    // first tap. The initial -1e9 keeps the very first tap from counting as a second.
    return Time::Unscaled() < _timeFirstTap + _doubleTapTime;
}

void ArContentVideo::OnSingleTap()
{
    // A video that is still preparing counts as playing, so a tap then calls off the start.
    if (_videoObject->IsPlaying() || _videoObject->IsPreparing())
        Pause();
    else
        Play();
}

void ArContentVideo::OnFinished(VideoSurface* videoObject)
{
    if (videoObject == _videoObject)
        StopBeingActive();
}

QString ArContentVideo::FilePath() const
{
    return _videoObject && _videoObject->MediaInfo() ? _videoObject->MediaInfo()->filepath : QString();
}

} // namespace OZEL::AR
