// What the scan screen does when pages come and go, and while the media list or the full-screen video covers it.
#include "app/scan/ScanScreenController.h"

#include "app/content/state/AppValues.h"
#include "app/scan/content/ImageTargetInfo.h"
#include "platform/Log.h"

using namespace Platform;
using OZEL::Meta::AppValues;
using VONK::AR::TrackableEventHandler;

namespace OZEL::Controllers {

namespace {

constexpr double SCAN_HELP_DELAY = 3;

template <class Answer>
std::optional<Answer> FirstAnswer(const auto& mappings, const auto& ask)
{
    if (!mappings)
        return {};
    for (const auto& mapping : *mappings) {
        if (std::optional<Answer> answer = ask(mapping))
            return answer;
    }
    return {};
}

} // namespace

std::optional<QStringList> ScanScreenController::GetContentIdsByTargetId(const QString& targetId) const
{
    return FirstAnswer<QStringList>(
        _imageTargetMappings, [&](const auto& mapping) { return mapping.GetTriggerContentIdsForTarget(targetId); });
}

std::optional<QStringList> ScanScreenController::GetArAssetIdsByTargetId(const QString& targetId) const
{
    return FirstAnswer<QStringList>(
        _imageTargetMappings, [&](const auto& mapping) { return mapping.GetArTrackingAssetIdsForTarget(targetId); });
}

void ScanScreenController::OnTargetFound(TrackableEventHandler* handler)
{
    const QString id = handler->TargetID();
    Log::Info("OnTargetFound TargetID : " + id);
    SetText(_textFieldScanResult, "Target Found : " + id);
    if (_targetRecoBlocked)
        return Log::Info("OnTargetFound TargetID RECO BLOCKED");

    const std::optional contentIds = GetContentIdsByTargetId(id);
    if (const std::optional assetIds = GetArAssetIdsByTargetId(id);
        assetIds && !assetIds->isEmpty() && !_currentlyTrackedTargets.contains(id)) {
        Log::Info("add target to tracked : " + id);
        _currentlyTrackedTargets.append(id);
        CheckSetupArContent(*handler, *assetIds, true);
        if (DoesTrackableContainArContent(*handler))
            HideScanHelp();
    }

    const bool changed = std::exchange(_lastFoundTarget, id) != id;
    const auto* info = handler->GetComponent<AR::ImageTargetInfo>();
    _submenuMediaListController->SetFoundItems(contentIds, changed && !TracksTarget(),
                                               info ? AppValues::GetPublication(info->publicationId) : nullptr);
    if (SceneObject* root = handler->ContentRoot())
        root->SetActive(true);
}

void ScanScreenController::OnTargetLost(TrackableEventHandler* handler)
{
    SetText(_textFieldScanResult, "Target Lost : " + handler->TargetID());
    _currentlyTrackedTargets.removeAll(handler->TargetID());
    if (!TracksTarget())
        ScheduleScanHelp();
    if (SceneObject* root = handler->ContentRoot())
        root->SetActive(false);
}

void ScanScreenController::ScheduleScanHelp()
{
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
    _targetRecoBlocked = true;
    disconnect(_submenuShowCompleted);
    disconnect(_submenuHideCompleted);
    _submenuShowCompleted = connect(_submenuMediaListController, &SubmenuMediaListController::showCompleted, this,
                                    &ScanScreenController::OnSubmenuShowCompleted, Qt::SingleShotConnection);
    _submenuHideCompleted = connect(_submenuMediaListController, &SubmenuMediaListController::hideCompleted, this,
                                    &ScanScreenController::OnSubmenuHideCompleted, Qt::SingleShotConnection);
}

void ScanScreenController::OnSubmenuShowCompleted()
{
    SetHolderActive(false);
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
    SetHolderActive(true);
    _targetRecoBlocked = false;
    _arController->ActivateAllDataSets();
}

void ScanScreenController::OnFullScreenOpenBegin()
{
    for (QMetaObject::Connection* handler :
         {&_fullScreenOpenCompleted, &_fullScreenCloseBegin, &_fullScreenCloseCompleted})
        disconnect(std::exchange(*handler, {}));
    using Player = FullScreenVideoPlayerController;
    _fullScreenOpenCompleted = connect(_fullScreenVideoPlayerCtrl, &Player::openCompleted, this,
                                       &ScanScreenController::OnFullScreenOpenCompleted, Qt::SingleShotConnection);
    _fullScreenCloseBegin = connect(
        _fullScreenVideoPlayerCtrl, &Player::closeBegin, this, [] {}, Qt::SingleShotConnection);
    _fullScreenCloseCompleted = connect(_fullScreenVideoPlayerCtrl, &Player::closeCompleted, this,
                                        &ScanScreenController::OnFullScreenCloseCompleted, Qt::SingleShotConnection);
    _wasTrackingEnabledOnFullScreenVideoBegin = _arController->TrackingEnabled();
    if (_wasTrackingEnabledOnFullScreenVideoBegin)
        _targetRecoBlocked = true;
}

void ScanScreenController::OnFullScreenOpenCompleted()
{
    if (!_arController->CameraEnabled())
        return;
    SetHolderActive(false);
    _arController->StopCamera();
}

void ScanScreenController::OnFullScreenCloseCompleted()
{
    if (!_wasTrackingEnabledOnFullScreenVideoBegin || _submenuMediaListController->IsOpen())
        return;
    if (!_arController->CameraEnabled())
        _arController->StartCamera();
    SetHolderActive(true);
    _targetRecoBlocked = false;
    _arController->ActivateAllDataSets();
}

} // namespace OZEL::Controllers
