// How the VideoPlayerController follows the seek slider, and the slider the video.

#include "app/media/video/VideoPlayerController.h"

using namespace Platform;

namespace VONK::Library::Media {

// Play calls this each time, also with the view already in use; cutting the old connections first
// keeps a slider event from arriving twice.
void VideoPlayerController::SetMediaPlayerUIView(MediaPlayerUIView* view)
{
    if (_view)
        _view->disconnect(this);
    _view = view;
    _pressedByUser = _wasPlayingBeforePress = false;
    if (!view)
        return;
    connect(view, &MediaPlayerUIView::progressBarPressedDown, this, &VideoPlayerController::OnProgressBarPressDown);
    connect(view, &MediaPlayerUIView::progressBarPressedMove, this, &VideoPlayerController::OnProgressBarMoveByUser);
    connect(view, &MediaPlayerUIView::progressBarPressedUp, this, &VideoPlayerController::OnProgressBarPressUp);
}

void VideoPlayerController::OnProgressBarPressDown(Slider*)
{
    _frameAtPress = _videoPlayer->Frame();
    _pressedByUser = true;
    // Read before Pause, which stops the player.
    _wasPlayingBeforePress = _videoPlayer->IsPlaying();
    if (_wasPlayingBeforePress)
        Pause();
}

// The picture does not follow the finger: it jumps on release.
void VideoPlayerController::OnProgressBarMoveByUser(Slider* slider)
{
    if (_pressedByUser)
        SetProgress(slider->Value());
}

void VideoPlayerController::OnProgressBarPressUp(Slider* slider)
{
    // Both flags are cleared before the check, so a release that is ignored leaves no press
    // behind.
    const bool wasPlaying = std::exchange(_wasPlayingBeforePress, false);
    // A slider that is taken off the screen under the finger must not start the video again.
    if (!std::exchange(_pressedByUser, false) || !slider->Object()->IsActiveInHierarchy())
        return;

    // The seek comes first, so PlayMedia waits for it. Released at 0.4, a video that was playing
    // resumes once the seek is done; released at 1, it counts as finished.
    SetShare(_progress);
    _freezeAfterSeek = _progress < 1;
    if (_progress >= 1)
        VideoFinishedPlaying();
    else if (wasPlaying)
        PlayMedia();
    else
        Pause();
}

void VideoPlayerController::UpdateSliderValue()
{
    // With frame 100 at the press, frames 99 to 101 leave the slider alone and frame 102 frees it.
    if (_freezeAfterSeek && std::abs(_videoPlayer->Frame() - _frameAtPress) <= 1)
        return;
    _freezeAfterSeek = false;
    const double length = _videoPlayer->Length();
    // An unknown length gives 0. At 30 of 120 seconds the slider stands at 0.25.
    SetProgress(length > 0 ? _videoPlayer->CurrentTime() / length : 0);
}

void VideoPlayerController::UpdateTimeLabels()
{
    // The time comes from the slider's place, not from the player, so the label follows the finger
    // during a drag.
    if (_view)
        _view->ViewModel()->ShowTimes(_progress * _videoPlayer->Length(), _videoPlayer->Length());
}

void VideoPlayerController::SetProgress(double progress)
{
    _progress = progress;
    if (_view)
        _view->ViewModel()->SetProgress(progress);
}

} // namespace VONK::Library::Media
