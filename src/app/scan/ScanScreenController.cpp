// The scan screen: its visits, the camera and its permission, and the back key.
#include "app/scan/ScanScreenController.h"

#include "app/content/language/CodedLanguageIds.h"
#include "app/content/language/Language.h"
#include "app/content/state/AppValues.h"
#include "app/media/content/ContentPlayerController.h"
#include "framework/build/AppSettings.h"
#include "framework/navigation/NavigationHelper.h"
#include "platform/Log.h"
#include "platform/device/Device.h"

using namespace Platform;
using namespace VONK::Library::Navigation;
namespace AppValues = OZEL::Meta::AppValues;
using VONK::AR::ARController;
using VONK::Library::Native::Permissions;
using VONK::Localization::Language;

namespace OZEL::Controllers {

namespace {

constexpr auto CAMERA_MISSING_TEXT_ID = "cameraNotAvailable";
// An extra wait for a permission that is still missing two frames after the request.
constexpr double PERMISSION_GRACE_SECONDS = 0.2;

} // namespace

void ScanScreenController::Awake()
{
    _targets.SetArController(_arController);
    _recognition.SetArController(_arController);
    _arContent.SetTemplates({_arContentRootTemplate, _arVideoObjectTemplate, _arWebLinkTemplate});
    connect(&_targets, &ScanTargetLoader::loadingStarted, this, [this] {
        // The progress display is switched on in development builds alone; the progress text is
        // set in other builds too.
        if (VONK::Library::Build::AppSettings::RuntimeBuildMode()
            == VONK::Library::Build::AppSettings::BuildMode::DEVELOPMENT)
            _loadDataSetProgressGO->SetActive(true);
    });
    connect(&_targets, &ScanTargetLoader::progressed, this,
            [this](const QString& text) { SetText(_textFieldLoadDataSetProgress, text); });
    connect(&_targets, &ScanTargetLoader::allLoaded, this, &ScanScreenController::OnTargetsLoaded);
    connect(_arController, &ARController::errorEvent, this, &ScanScreenController::OnArError);
    connect(_arController, &ARController::arInitiated, this, [this] { Guarded([this] { OnArInitiated(); }); });
    connect(_arController, &ARController::arTargetFound, this,
            [this](auto* handler) { Guarded([&] { OnTargetFound(handler); }); });
    connect(_arController, &ARController::arTargetLost, this,
            [this](auto* handler) { Guarded([&] { OnTargetLost(handler); }); });
    connect(_submenuMediaListController, &SubmenuMediaListController::showStarted, this,
            &ScanScreenController::OnSubmenuShowStarted);
}

void ScanScreenController::OnDestroy()
{
    // The delayed help must not come up for a screen that is gone.
    _delayedScanHelp.Stop();
}

void ScanScreenController::SetText(QString& label, const QString& text)
{
    // The label is one of the text members, passed by reference. They share one signal, so a
    // change to one has the bindings of the others read again.
    label = text;
    emit textsChanged();
}

void ScanScreenController::OnNavigatedTo(NavigationParameters& parameters)
{
    if (parameters.NavigatesForward()) {
        Log::Info("parameters.LastScreen : " + (parameters.lastScreen ? parameters.lastScreen->Name() : "null"));
        Log::Info("parameters.NewScreen : " + (parameters.newScreen ? parameters.newScreen->Name() : "null"));
        if (parameters.lastScreen != parameters.newScreen)
            _loadingPanel->Show(false);
        _submenuMediaListController->Object()->SetActive(false);
        // Leaving backwards keeps this connection, so the next forward visit may find it in place;
        // the unique connection keeps the slot from running twice. It needs a member function, as
        // Qt cannot compare lambdas.
        if (_fullScreenVideoPlayerCtrl)
            connect(_fullScreenVideoPlayerCtrl, &FullScreenVideoPlayerController::openBegin, this,
                    &ScanScreenController::OnFullScreenOpenBegin, Qt::UniqueConnection);
    }
    // Hides the error panel, so it has to run before the check below, which shows the panel again
    // while the camera is denied or missing.
    ResetForVisit();
    if (_cameraPermissionDenied || _cameraMissing) {
        _loadingPanel->Hide(false);
        _errorPanel->Show(false);
    }
    emit textsChanged();
}

void ScanScreenController::ResetForVisit()
{
    _errorPanel->Hide(false);
    _submenuMediaListController->Close(false);
    _recognition.Reset();
}

void ScanScreenController::OnNavigatedToComplete(NavigationParameters& parameters)
{
    // Holds the settings for the visit; OnNavigatedFrom puts the former values back.
    _customDeviceSettings.emplace();
    _customDeviceSettings->SetFrameRate(SCANNING_FRAME_RATE);
    _customDeviceSettings->SetSleepTimeout(SleepTimeouts::NEVER_SLEEP);

    // An absent, null or unchanged publication leaves the current one in place. Both reasons to
    // invalidate the targets are checked before ActivateAr, which may start scanning at once.
    if (const auto book = parameters.TryGetValue<ViewModels::PublicationViewModelPtr>("PUBLICATION_VIEW_MODEL");
        book && *book && *book != _currentPublicationVM) {
        Log::Info("_currentPublicationVM = vm");
        _currentPublicationVM = *book;
        _targets.Invalidate();
    }
    // One publication of the series that needs a new setup is enough.
    if (std::ranges::any_of(SeriesViewModels(),
                            &ViewModels::PublicationViewModel::PublicationNeedsNewSetupForContentMode))
        _targets.Invalidate();
    if (Permissions::HasUserAuthorizedPermission(Permissions::Permission::Camera))
        ActivateAr();
    else
        _permissionRoutine = StartRoutine(RequestCameraPermission());
}

Routine ScanScreenController::RequestCameraPermission()
{
    const QString camera = Permissions::GetNativePermission(Permissions::Permission::Camera);
    co_await Device::Current().RequestPermission(camera);
    // A grant may reach the app a little after the system's dialog has closed.
    co_await EndOfFrame();
    co_await EndOfFrame();
    // A grant that is there after two frames skips the wait; a refusal is reported after a further
    // 0.2 seconds at the earliest.
    if (!Device::Current().HasPermission(camera))
        co_await RealSeconds(PERMISSION_GRACE_SECONDS);
    Guarded([&] { OnCameraPermissionAnswered(Device::Current().HasPermission(camera)); });
}

void ScanScreenController::OnCameraPermissionAnswered(bool granted)
{
    if (granted) {
        _cameraPermissionDenied = false;
        _errorPanel->Hide(false);
        ActivateAr();
        return;
    }
    Log::Warning("Camera Permission wurde abgelehnt");
    // Remembered beyond this visit, so that OnNavigatedTo can show the error panel again.
    _cameraPermissionDenied = true;
    ShowError(Language::GetText(CodedLanguageIds::pleaseEnableCameraPermission));
}

void ScanScreenController::ShowError(const QString& text)
{
    SetText(_textFieldError, text);
    _errorPanel->Show(false);
    _loadingPanel->Hide(false);
}

void ScanScreenController::ActivateAr()
{
    _cameraPermissionDenied = false;
    // After a visit that left the AR objects running there is nothing to wait for, so no loading
    // panel is shown.
    if (!_arObjects->IsActive()) {
        _loadingPanel->Show(false);
        _arObjects->SetActive(true);
        _recognition.SetPagesShown(true);
    }
    ShowScanHelp();
    // On a first start the engine is not ready yet. OnArInitiated then hides the loading panel and
    // starts the scanning in place of the lines below.
    if (!_arController->IsInitialized())
        return;
    _loadingPanel->Hide(true);
    if (_currentPublicationVM)
        StartScanningFor(_currentPublicationVM);
}

void ScanScreenController::OnArInitiated()
{
    // The camera works after all, so the next visit shows no error for it.
    _cameraMissing = false;
    // The engine may become ready after the reader has left; the panel is touched only while this
    // screen's own panel is open.
    if (_scanScreenPanel->IsOpen())
        _loadingPanel->Hide(true);
    if (_currentPublicationVM)
        StartScanningFor(_currentPublicationVM);
}

// The engine tells of a camera that is missing or broken only here. The rest of the book stays a tap away.
void ScanScreenController::OnArError(const QString& message)
{
    Log::Error("OnArErrorEvent message : " + message);
    // An error after the start, or while another screen is active, is logged without disturbing
    // the reader.
    if (_arController->IsInitialized() || !_navigationScreen->IsActive())
        return;
    _cameraMissing = true;
    ShowError(Language::GetText(CAMERA_MISSING_TEXT_ID));
}

void ScanScreenController::OnNavigatedFrom(NavigationParameters& parameters)
{
    if (_customDeviceSettings)
        _customDeviceSettings->ResetToFormerValues();
    if (auto* player = ContentPlayerController::Instance())
        player->Pause();
    // A submenu that finishes hiding after the reader has left must not trigger its handler. The
    // exchange leaves an empty connection behind.
    disconnect(std::exchange(_submenuHideCompleted, {}));
    // What the camera recognises during the change of screens is not to be handed on; it stays so
    // until Open.
    _recognition.Block();
    _delayedScanHelp.Stop();
    if (parameters.NavigatesForward() && _fullScreenVideoPlayerCtrl)
        disconnect(_fullScreenVideoPlayerCtrl, &FullScreenVideoPlayerController::openBegin, this, nullptr);
}

void ScanScreenController::OnNavigatedFromComplete(NavigationParameters&)
{
    // In book mode the camera and the AR objects stay on while the targets are still loading. The
    // next ActivateAr then finds the objects active.
    if (AppValues::CurrentAppMode() == AppValues::AppMode::BookContent && !_targets.IsLoaded())
        return;
    _arController->StopCamera();
    _arObjects->SetActive(false);
}

// Closes the submenu and nothing more; unlike OnBackPressed it does not leave the screen when
// there is nothing to close.
void ScanScreenController::NavigateBack()
{
    if (CanNavigateBack())
        _submenuMediaListController->Close(true);
}

void ScanScreenController::OnBackPressed()
{
    Guarded([this] {
        if (CanNavigateBack())
            _submenuMediaListController->Close(true);
        else
            NavigationHelper::NavigateBack(true);
    });
}

// Answers whether the key was used up here. On false, as when another screen is active, nothing
// has been changed and the caller can act on the key itself.
bool ScanScreenController::TakeBackKey()
{
    if (!_navigationScreen->IsActive() || !CanNavigateBack())
        return false;
    NavigateBack();
    return true;
}

} // namespace OZEL::Controllers
