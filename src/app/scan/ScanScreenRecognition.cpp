// What the scan screen does when pages come and go, and while the media list or the full-screen video covers it.
#include "app/scan/ScanScreenController.h"

#include "app/content/state/AppValues.h"
#include "app/scan/content/ImageTargetInfo.h"
#include "platform/Log.h"

using namespace Platform;
namespace AppValues = OZEL::Meta::AppValues;
using VONK::AR::TrackableEventHandler;

namespace OZEL::Controllers {

namespace {

// Seconds without a tracked page before the scan help appears.
constexpr double SCAN_HELP_DELAY = 3;

} // namespace

// Updates the AR state first and the media list second, because whether the list opens depends on
// whether an AR page is tracked by then.
void ScanScreenController::OnTargetFound(TrackableEventHandler* handler)
{
    const QString id = handler->TargetID();
    Log::Info("OnTargetFound TargetID : " + id);
    SetText(_textFieldScanResult, "Target Found : " + id);
    if (_recognition.IsBlocked())
        return Log::Info("OnTargetFound TargetID RECO BLOCKED");

    const std::optional contentIds = _targets.GetContentIdsByTargetId(id);
    // The order of the conditions matters: Track is reached only with a non-empty list of assets,
    // so pages with media alone are never tracked. When Track answers false, the AR content is not
    // set up again.
    if (const std::optional assetIds = _targets.GetArAssetIdsByTargetId(id);
        assetIds && !assetIds->isEmpty() && _recognition.Track(id)) {
        Log::Info("add target to tracked : " + id);
        _arContent.CheckSetupArContent(*handler, *assetIds, true);
        // Asset ids do not prove that an object was placed, as the builder leaves out those whose
        // content it cannot resolve. The help goes away only if there is something to see.
        if (_arContent.DoesTrackableContainArContent(*handler))
            HideScanHelp();
    }

    // The list opens by itself only if FoundAnother reports a change and no AR page is tracked.
    // For a page with AR objects it is filled but not opened, so that it does not cover them.
    const bool changed = _recognition.FoundAnother(id);
    const auto* info = handler->GetComponent<AR::ImageTargetInfo>();
    // Without an ImageTargetInfo the book passed is null, and the list takes its colour from the
    // selected book instead.
    _submenuMediaListController->SetFoundItems(contentIds, changed && !TracksTarget(),
                                               info ? AppValues::GetPublication(info->publicationId) : nullptr);
    // Read only now, because CheckSetupArContent may have created the root a moment ago. It also
    // brings back a root that OnTargetLost switched off.
    if (SceneObject* root = handler->ContentRoot())
        root->SetActive(true);
}

void ScanScreenController::OnTargetLost(TrackableEventHandler* handler)
{
    SetText(_textFieldScanResult, "Target Lost : " + handler->TargetID());
    _recognition.Lose(handler->TargetID());
    // As long as another AR page is still tracked, no new delay starts.
    if (!TracksTarget())
        ScheduleScanHelp();
    if (SceneObject* root = handler->ContentRoot())
        root->SetActive(false);
}

void ScanScreenController::ScheduleScanHelp()
{
    // A new call restarts the wait instead of adding a second one: with pages lost at 0 s and at 2
    // s, the help comes at 5 s.
    _delayedScanHelp.Stop();
    _delayedScanHelp = CallAfter(SCAN_HELP_DELAY, [this] { ShowScanHelp(); });
}

// While a page with AR objects is in view, it looks again later. An open media list would hide half of it; closing
// the list schedules it anew.
void ScanScreenController::ShowScanHelp()
{
    _delayedScanHelp.Stop();
    if (CanNavigateBack() || CurrentBookIsUnrecognisable())
        return;
    // With an AR page in view the check repeats every 3 s, so the help can still come after that
    // page is gone.
    if (TracksTarget())
        ScheduleScanHelp();
    else
        _howToScanAnimationPanel->Show(true);
}

void ScanScreenController::HideScanHelp()
{
    _delayedScanHelp.Stop();
    _howToScanAnimationPanel->Hide(true);
}

void ScanScreenController::OnSubmenuShowStarted()
{
    HideScanHelp();
    // Blocked as soon as the list starts to move, so that a page found during the slide cannot
    // replace its entries.
    _recognition.Block();
    // A slide that was reversed halfway leaves its showCompleted connection unfired; without this
    // the handler would run twice after the next opening.
    disconnect(_submenuShowCompleted);
    disconnect(_submenuHideCompleted);
    _submenuShowCompleted = connect(_submenuMediaListController, &SubmenuMediaListController::showCompleted, this,
                                    &ScanScreenController::OnSubmenuShowCompleted, Qt::SingleShotConnection);
    _submenuHideCompleted = connect(_submenuMediaListController, &SubmenuMediaListController::hideCompleted, this,
                                    &ScanScreenController::OnSubmenuHideCompleted, Qt::SingleShotConnection);
}

void ScanScreenController::OnSubmenuShowCompleted()
{
    // Waits for the end of the slide, because part of the camera picture is visible until then.
    _recognition.SetPagesShown(false);
}

void ScanScreenController::OnSubmenuHideCompleted()
{
    ScheduleScanHelp();
    ResumeRecognition();
}

// The camera starts before recognition opens, so the pages that it announces again are ignored.
void ScanScreenController::ResumeRecognition()
{
    _arController->StartCamera();
    _recognition.Open();
}

void ScanScreenController::OnFullScreenOpenBegin()
{
    // The exchange empties each stored handle as it disconnects it, so no stale connection stays
    // in the members.
    for (QMetaObject::Connection* handler : {&_fullScreenOpenCompleted, &_fullScreenCloseCompleted})
        disconnect(std::exchange(*handler, {}));
    using Player = FullScreenVideoPlayerController;
    _fullScreenOpenCompleted = connect(_fullScreenVideoPlayerCtrl, &Player::openCompleted, this,
                                       &ScanScreenController::OnFullScreenOpenCompleted, Qt::SingleShotConnection);
    _fullScreenCloseCompleted = connect(_fullScreenVideoPlayerCtrl, &Player::closeCompleted, this,
                                        &ScanScreenController::OnFullScreenCloseCompleted, Qt::SingleShotConnection);
    // Noted before anything is blocked or stopped, so that closing the video restores the state
    // from before it opened.
    _wasTrackingEnabledOnFullScreenVideoBegin = _arController->TrackingEnabled();
    if (_wasTrackingEnabledOnFullScreenVideoBegin)
        _recognition.Block();
}

void ScanScreenController::OnFullScreenOpenCompleted()
{
    if (!_arController->CameraEnabled())
        return;
    // Both steps wait until the video is fully open, so the camera picture does not freeze or
    // empty while still in sight.
    _recognition.SetPagesShown(false);
    _arController->StopCamera();
}

void ScanScreenController::OnFullScreenCloseCompleted()
{
    // With the media list still open, recognition has to stay blocked; OnSubmenuHideCompleted
    // starts the camera and opens recognition once the list closes.
    if (!_wasTrackingEnabledOnFullScreenVideoBegin || _submenuMediaListController->IsOpen())
        return;
    if (!_arController->CameraEnabled())
        _arController->StartCamera();
    _recognition.Open();
}

} // namespace OZEL::Controllers
