// The scan screen: its visits, the camera and its permission, and the back key.
#include "app/scan/ScanScreenController.h"

#include "app/content/language/CodedLanguageIds.h"
#include "app/content/language/Language.h"
#include "app/content/state/AppValues.h"
#include "app/media/content/ContentPlayerController.h"
#include "framework/navigation/NavigationHelper.h"
#include "platform/Log.h"
#include "platform/device/Device.h"

using namespace Platform;
using namespace VONK::Library::Navigation;
using OZEL::Meta::AppValues;
using VONK::AR::ARController;
using VONK::Library::Native::Permissions;
using VONK::Localization::Language;

namespace OZEL::Controllers {

namespace {

constexpr auto CAMERA_MISSING_TEXT_ID = "cameraNotAvailable";
constexpr double PERMISSION_GRACE_SECONDS = 0.2;

} // namespace

void ScanScreenController::Awake()
{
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
    _delayedScanHelp.Stop();
}

void ScanScreenController::SetText(QString& label, const QString& text)
{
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
        if (_fullScreenVideoPlayerCtrl)
            connect(_fullScreenVideoPlayerCtrl, &FullScreenVideoPlayerController::openBegin, this,
                    &ScanScreenController::OnFullScreenOpenBegin, Qt::UniqueConnection);
    }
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
    _currentlyTrackedTargets.clear();
    _lastFoundTarget = "";
}

void ScanScreenController::OnNavigatedToComplete(NavigationParameters& parameters)
{
    _customDeviceSettings.emplace();
    _customDeviceSettings->SetFrameRate(SCANNING_FRAME_RATE);
    _customDeviceSettings->SetSleepTimeout(SleepTimeouts::NEVER_SLEEP);

    if (const auto book = parameters.TryGetValue<ViewModels::PublicationViewModelPtr>("PUBLICATION_VIEW_MODEL");
        book && *book && *book != _currentPublicationVM) {
        Log::Info("_currentPublicationVM = vm");
        _currentPublicationVM = *book;
        _dataSetLoaded = false;
    }
    if (std::ranges::any_of(SeriesViewModels(),
                            &ViewModels::PublicationViewModel::PublicationNeedsNewSetupForContentMode))
        _dataSetLoaded = false;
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
    if (!_arObjects->IsActive()) {
        _loadingPanel->Show(false);
        _arObjects->SetActive(true);
        SetHolderActive(true);
    }
    ShowScanHelp();
    if (!_arController->IsInitialized())
        return;
    _loadingPanel->Hide(true);
    if (_currentPublicationVM)
        StartScanningFor(_currentPublicationVM);
}

void ScanScreenController::OnArInitiated()
{
    _cameraMissing = false;
    if (_scanScreenPanel->IsOpen())
        _loadingPanel->Hide(true);
    if (_currentPublicationVM)
        StartScanningFor(_currentPublicationVM);
}

// The engine tells of a camera that is missing or broken only here. The rest of the book stays a tap away.
void ScanScreenController::OnArError(const QString& message)
{
    Log::Error("OnArErrorEvent message : " + message);
    if (_arController->IsInitialized() || !_navigationScreen->IsActive())
        return;
    _cameraMissing = true;
    ShowError(Language::GetText(CAMERA_MISSING_TEXT_ID));
}

void ScanScreenController::StartScanningFor(const ViewModels::PublicationViewModelPtr& publicationViewModel)
{
    if (!_dataSetLoaded) {
        publicationViewModel->SetPublicationNeedsNewSetupForContentMode(false);
        for (const ViewModels::PublicationViewModelPtr& book : SeriesViewModels())
            book->SetPublicationNeedsNewSetupForContentMode(false);
        _publicationDataSetsToLoad.clear();
        _publicationDataSetLoading = nullptr;
        _dataSetPathLoading.clear();
        _imageTargetMappings.reset();
        _unrecognisableBooks.clear();
        _arController->UnloadAllDataSets();
        _dataSetIsLoading = false;
    }

    _arController->StartCamera();
    _arController->EnableTracking();
    SetHolderActive(true);
    _targetRecoBlocked = false;
    _arController->ActivateAllDataSets();

    if (_dataSetLoaded) {
        _loadDataSetProgressGO->SetActive(false);
        if (CurrentBookIsUnrecognisable())
            ShowPagesUnrecognisable();
        return;
    }
    if (_dataSetIsLoading)
        return;

    if (const Meta::PublicationSeriesPtr series = AppValues::CurrentPublicationSeries()) {
        for (const Meta::PublicationData& book : series->Publications)
            _publicationDataSetsToLoad.push_back(book.publication);
    } else {
        _publicationDataSetsToLoad.push_back(publicationViewModel->Publication());
    }
    LoadNextDataSet();
}

// An update of any book of the series leaves the flag on that book.
std::vector<ViewModels::PublicationViewModelPtr> ScanScreenController::SeriesViewModels() const
{
    std::vector<ViewModels::PublicationViewModelPtr> books;
    if (_currentPublicationVM)
        books.push_back(_currentPublicationVM);
    if (const Meta::PublicationSeriesPtr series = AppValues::CurrentPublicationSeries()) {
        for (const Meta::PublicationData& book : series->Publications) {
            if (auto model = AppValues::GetPublicationViewModel(book.publication->directory))
                books.push_back(std::move(model));
        }
    }
    return books;
}

void ScanScreenController::SetHolderActive(bool active) const
{
    if (Holder())
        Holder()->SetActive(active);
}

void ScanScreenController::OnNavigatedFrom(NavigationParameters& parameters)
{
    if (_customDeviceSettings)
        _customDeviceSettings->ResetToFormerValues();
    if (auto* player = ContentPlayerController::Instance())
        player->Pause();
    disconnect(std::exchange(_submenuHideCompleted, {}));
    _targetRecoBlocked = true;
    _delayedScanHelp.Stop();
    if (parameters.NavigatesForward() && _fullScreenVideoPlayerCtrl)
        disconnect(_fullScreenVideoPlayerCtrl, &FullScreenVideoPlayerController::openBegin, this, nullptr);
}

void ScanScreenController::OnNavigatedFromComplete(NavigationParameters&)
{
    if (AppValues::CurrentAppMode() == AppValues::AppMode::BookContent && !_dataSetLoaded)
        return;
    _arController->StopCamera();
    _arObjects->SetActive(false);
}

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

bool ScanScreenController::TakeBackKey()
{
    if (!_navigationScreen->IsActive() || !CanNavigateBack())
        return false;
    NavigateBack();
    return true;
}

} // namespace OZEL::Controllers
