/*
 * Opens one video in a full-screen panel, plays it and closes it again. OpenAndPlay only prepares
 * the panel and the video object; playback starts in OnShowCompleted, once the panel has finished
 * opening. From then on the signals of the video object, connected in Awake, decide when the
 * loading panel gives way and whether the controls stay or hide by themselves. Close gives back
 * the device settings and the orientation, stops the player and hides the panel.
 */
#include "app/media/fullscreen/FullScreenVideoPlayerController.h"

#include "app/content/state/ColorBranding.h"
#include "app/media/fullscreen/FeedbackMessageGetter.h"
#include "app/media/fullscreen/MediaScreenHosts.h"
#include "app/shell/popups/FeedbackPopUpsController.h"
#include "framework/registry/Container.h"

using namespace Platform;
using namespace VONK::Library;
using namespace VONK::Library::Media;
using Navigation::Panel;

namespace OZEL::Controllers {

using Self = FullScreenVideoPlayerController;

void FullScreenVideoPlayerController::Awake()
{
    SceneInstance::Awake();
    connect(_videoObject, &VideoObject::prepareBegin, this, &Self::OnPrepareBegin);
    connect(_videoObject, &VideoObject::playBegin, this, &Self::OnPlayBegin);
    connect(_videoObject, &VideoObject::paused, this, &Self::KeepControlsShown);
    connect(_videoObject, &VideoObject::stopped, this, &Self::KeepControlsShown);
    connect(_videoObject, &VideoObject::playFinished, this, &Self::OnFinished);
    connect(_panel, &Panel::showCompleted, this, &Self::OnShowCompleted);
}

void FullScreenVideoPlayerController::OpenAndPlay(MediaInfoPtr mediaInfo)
{
    emit openBegin();
    _playerObjectsPanel->Hide(false);
    // The plane stays inactive until OnShowCompleted turns it on, right before playing.
    _videoObject->VideoPlane()->SetActive(false);
    _title = mediaInfo ? mediaInfo->title : QString();
    emit titleChanged();
    _videoObject->SetMediaInfo(std::move(mediaInfo), false);
    _loadingPanel->Show(false);

    _screenOrientationHelper.SetNewScreenOrientation(ScreenOrientation::AutoRotation);
    if (auto* hider = Hider())
        hider->ShowPanels(false, true);
    _panel->Show(true);
}

void FullScreenVideoPlayerController::OnShowCompleted()
{
    // If the panel reports a second opening without a Close between, the existing object is kept,
    // and with it the former values that Close brings back.
    if (!_deviceSettings)
        _deviceSettings.emplace();
    _deviceSettings->SetFrameRate(Views::MediaScreenHost::FRAME_RATE);
    _deviceSettings->SetSleepTimeout(SleepTimeouts::NEVER_SLEEP);
    emit openCompleted();

    // The single-shot connection of an earlier opening is still there if no error came, and would
    // lead to two pop-ups for one error. The new one is made before Play, so that an error raised
    // while starting is heard too.
    disconnect(_onError);
    _onError = connect(VideoPlayerController::Instance(), &VideoPlayerController::errorOccured, this,
                       &Self::OnVideoPlayerError, Qt::SingleShotConnection);
    _videoObject->VideoPlane()->SetActive(true);
    Play();
}

void FullScreenVideoPlayerController::Close()
{
    // The exchange leaves the member empty, so a second Close resets nothing and the next opening
    // starts with fresh settings.
    if (auto settings = std::exchange(_deviceSettings, std::nullopt))
        settings->ResetToFormerValues();
    _screenOrientationHelper.ChangeBackToFormerScreenOrientation();
    Stop();
    _playerObjectsPanel->SetInteractable(false);
    emit closeBegin();

    // This connection outlives the closing, so without the unique flag the second Close would make
    // closeCompleted fire twice. It comes before Hide to catch a panel that finishes hiding at
    // once.
    connect(_panel, &Panel::hideCompleted, this, &Self::closeCompleted, Qt::UniqueConnection);
    _panel->Hide(true);
}

void FullScreenVideoPlayerController::Play()
{
    VideoPlayerController::Instance()->Play(_videoObject);
}

void FullScreenVideoPlayerController::Pause()
{
    VideoPlayerController::Instance()->Pause();
}

void FullScreenVideoPlayerController::Stop()
{
    VideoPlayerController::Instance()->Stop();
}

bool FullScreenVideoPlayerController::TakeBackKey()
{
    // Read before Close, which ends the open state; read afterwards, it would report a key press
    // that closed the player as unused.
    const bool wasOpen = IsOpen();
    if (wasOpen)
        Close();
    return wasOpen;
}

void FullScreenVideoPlayerController::OnPrepareBegin()
{
    if (auto* view = _videoObject->MediaPlayerUIView())
        view->ViewModel()->ShowNothingToOperate();
}

void FullScreenVideoPlayerController::OnPlayBegin()
{
    if (auto* view = _videoObject->MediaPlayerUIView())
        view->ViewModel()->SetShowProgressBar(true);
    if (auto* hider = Hider()) {
        // After a pause, KeepControlsShown has asked for controls that stay, so hiding has to be
        // turned on again when playing resumes.
        hider->SetHideAutomatically(true);
        hider->Reset();
    }
    _loadingPanel->Hide(false);
    _playerObjectsPanel->Show(true);
}

void FullScreenVideoPlayerController::OnFinished()
{
    _playerObjectsPanel->Show(true);
    KeepControlsShown();
}

void FullScreenVideoPlayerController::KeepControlsShown()
{
    if (auto* hider = Hider())
        hider->ShowPanels(true, false);
}

// One error per opening gets here. The screen stays open behind the pop-up until its cancelClicked
// calls Close.
void FullScreenVideoPlayerController::OnVideoPlayerError(const QString& errorMessage)
{
    auto* popUps = IoC::Container::Resolve<FeedbackPopUpsController>();
    if (!popUps)
        return;
    auto* popUp = popUps->ShowPopUp(
        ViewModels::FeedbackPopUpViewModel::Failure(FeedbackMessageGetter::GetFeedbackTextForVideoError(errorMessage),
                                                    UI::ColorBranding::HighlightColorOfAppMode()));
    connect(popUp, &FeedbackPopUpController::cancelClicked, this, &Self::Close);
}

VideoPlayerUiHideShowHandler* FullScreenVideoPlayerController::Hider() const
{
    // The video object may have no controls view, so callers must expect null.
    const auto* view = _videoObject->MediaPlayerUIView();
    return view ? view->UIHideShowHandler() : nullptr;
}

} // namespace OZEL::Controllers
