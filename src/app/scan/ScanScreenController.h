#pragma once

#include "app/content/state/PublicationViewModel.h"
#include "app/media/fullscreen/FullScreenVideoPlayerController.h"
#include "app/scan/SubmenuMediaListController.h"
#include "app/scan/content/ArContent.h"
#include "app/scan/mapping/ImageTargetMappings.h"
#include "ar/ARController.h"
#include "framework/build/CustomDeviceSettings.h"
#include "framework/navigation/NavigationScreen.h"
#include "framework/permissions/Permissions.h"

#include <deque>

namespace OZEL::Controllers {

/// The camera screen of a book. It loads the pages of every book of the series, one book after the other, and gives
/// each page an id that is unique in the series: the book's directory, "___", and the page's id in its book. A
/// recognised page fills the media list, and places its AR objects on the page.
///
/// The AR objects group (`arObjects`) lies outside the screen, so that loading goes on while another screen of the
/// book is in front.
class ScanScreenController : public Platform::Component,
                             public VONK::Library::Navigation::INavigationAware,
                             public IBackKeyTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::AR::ARController* arController MEMBER _arController)
    Q_PROPERTY(Platform::SceneObject* arObjects MEMBER _arObjects)
    Q_PROPERTY(VONK::Library::Navigation::NavigationScreen* navigationScreen MEMBER _navigationScreen)
    Q_PROPERTY(VONK::Library::Navigation::Panel* scanScreenPanel MEMBER _scanScreenPanel)
    Q_PROPERTY(VONK::Library::Navigation::Panel* howToScanAnimationPanel MEMBER _howToScanAnimationPanel)
    Q_PROPERTY(VONK::Library::Navigation::Panel* errorPanel MEMBER _errorPanel)
    Q_PROPERTY(VONK::Library::Navigation::Panel* loadingPanel MEMBER _loadingPanel)
    Q_PROPERTY(Platform::SceneObject* loadDataSetProgressGO MEMBER _loadDataSetProgressGO)
    Q_PROPERTY(
        OZEL::Controllers::SubmenuMediaListController* submenuMediaListController MEMBER _submenuMediaListController)
    Q_PROPERTY(
        OZEL::Controllers::FullScreenVideoPlayerController* fullScreenVideoPlayerCtrl MEMBER _fullScreenVideoPlayerCtrl)
    Q_PROPERTY(QQmlComponent* arContentRootTemplate MEMBER _arContentRootTemplate)
    Q_PROPERTY(QQmlComponent* arVideoObjectTemplate MEMBER _arVideoObjectTemplate)
    Q_PROPERTY(QQmlComponent* arWebLinkTemplate MEMBER _arWebLinkTemplate)
    // The labels.
    Q_PROPERTY(QString loadDataSetProgressText MEMBER _textFieldLoadDataSetProgress NOTIFY textsChanged)
    Q_PROPERTY(QString scanResultText MEMBER _textFieldScanResult NOTIFY textsChanged)
    Q_PROPERTY(QString errorText MEMBER _textFieldError NOTIFY textsChanged)
    /// The error is that the opened book's pages cannot be recognised, not the camera.
    Q_PROPERTY(bool pagesUnrecognisable READ CurrentBookIsUnrecognisable NOTIFY textsChanged)

public:
    static QString BuildPublicationTargetId(const Meta::Publication& publication, const QString& targetId);

    /// While the media list of a page is open.
    bool CanNavigateBack() const { return _submenuMediaListController && _submenuMediaListController->IsOpen(); }
    void NavigateBack();
    Q_INVOKABLE void OnBackPressed();
    bool TakeBackKey() override;

    bool TracksTarget() const { return !_currentlyTrackedTargets.empty(); }

    void OnNavigatedTo(VONK::Library::Navigation::NavigationParameters& parameters) override;
    void OnNavigatedToComplete(VONK::Library::Navigation::NavigationParameters& parameters) override;
    void OnNavigatedFrom(VONK::Library::Navigation::NavigationParameters& parameters) override;
    void OnNavigatedFromComplete(VONK::Library::Navigation::NavigationParameters& parameters) override;

    void OnTargetFound(VONK::AR::TrackableEventHandler* handler);
    void OnTargetLost(VONK::AR::TrackableEventHandler* handler);
    std::optional<QStringList> GetContentIdsByTargetId(const QString& targetId) const;
    std::optional<QStringList> GetArAssetIdsByTargetId(const QString& targetId) const;

    void CheckSetupArContent(VONK::AR::TrackableEventHandler& handler, const QStringList& assetIds,
                             bool trackingWasFound);
    bool DoesTrackableContainArContent(const VONK::AR::TrackableEventHandler& handler) const;
    std::vector<VONK::AR::Meta::Asset> GetArAssetsForContentIds(const QStringList& assetIds) const;
    void AddArContent(Platform::SceneObject& root, const QStringList& assetIds,
                      VONK::AR::TrackableEventHandler& handler);
    AR::ArContent* AddArObject(Platform::SceneObject& root, const VONK::AR::Meta::Asset& asset,
                               VONK::AR::TrackableEventHandler& handler);

signals:
    void textsChanged();

private:
    static constexpr int SCANNING_FRAME_RATE = 30;

    void Awake() override;
    void OnDestroy() override;

    // Start-up and loading.
    void ResetForVisit();
    Platform::Routine RequestCameraPermission();
    void OnCameraPermissionAnswered(bool granted);
    void ActivateAr();
    void OnArInitiated();
    void OnArError(const QString& message);
    void StartScanningFor(const ViewModels::PublicationViewModelPtr& publicationViewModel);
    std::vector<ViewModels::PublicationViewModelPtr> SeriesViewModels() const;
    void LoadNextDataSet();
    void LoadDataSetFor(const Meta::PublicationPtr& publication);
    void LoadMappingFor(const Meta::Publication& publication);
    void OnDataSetLoadingProgress(const VONK::AR::Meta::ARDataSetLoadingInfo& info);
    void OnDataSetLoaded(const VONK::AR::Meta::ARDataSetLoadingInfo& info);
    /// Answers how many targets were new.
    int PrefixNewTargets(const Meta::Publication& publication);
    bool CurrentBookIsUnrecognisable() const;
    void ShowPagesUnrecognisable();
    void ShowError(const QString& text);
    void SetText(QString& label, const QString& text);

    // The scan help and what covers the camera.
    void ScheduleScanHelp();
    void ShowScanHelp();
    void HideScanHelp();
    void OnSubmenuShowStarted();
    void OnSubmenuShowCompleted();
    void OnSubmenuHideCompleted();
    void ResumeRecognition();
    void OnFullScreenOpenBegin();
    void OnFullScreenOpenCompleted();
    void OnFullScreenCloseCompleted();

    // The AR objects.
    static void PlaceFromAsset(Platform::SceneObject& object, const VONK::AR::Meta::Asset& asset);
    AR::ArContent* AddArVideo(Platform::SceneObject& root, const VONK::AR::Meta::Asset& asset,
                              const Meta::Content& content);
    AR::ArContent* AddArWebLink(Platform::SceneObject& root, const VONK::AR::Meta::Asset& asset,
                                const Meta::Content& content);

    Platform::SceneObject* Holder() const { return _arController->ImageTargetsHolder(); }
    void SetHolderActive(bool active) const;

    QPointer<VONK::AR::ARController> _arController;
    QPointer<Platform::SceneObject> _arObjects;
    QPointer<VONK::Library::Navigation::NavigationScreen> _navigationScreen;
    QPointer<VONK::Library::Navigation::Panel> _scanScreenPanel;
    QPointer<VONK::Library::Navigation::Panel> _howToScanAnimationPanel;
    QPointer<VONK::Library::Navigation::Panel> _errorPanel;
    QPointer<VONK::Library::Navigation::Panel> _loadingPanel;
    QPointer<Platform::SceneObject> _loadDataSetProgressGO;
    QPointer<SubmenuMediaListController> _submenuMediaListController;
    QPointer<FullScreenVideoPlayerController> _fullScreenVideoPlayerCtrl;
    QPointer<QQmlComponent> _arContentRootTemplate;
    QPointer<QQmlComponent> _arVideoObjectTemplate;
    QPointer<QQmlComponent> _arWebLinkTemplate;
    QString _textFieldLoadDataSetProgress;
    QString _textFieldScanResult;
    QString _textFieldError;

    ViewModels::PublicationViewModelPtr _currentPublicationVM;
    std::deque<Meta::PublicationPtr> _publicationDataSetsToLoad;
    Meta::PublicationPtr _publicationDataSetLoading;
    /// What the load of that book was started with; the completion of any other load is not ours.
    QString _dataSetPathLoading;
    std::optional<std::vector<VONK::AR::Meta::ImageTargetMappings>> _imageTargetMappings;
    bool _dataSetIsLoading = false;
    bool _dataSetLoaded = false;
    bool _targetRecoBlocked = false;
    bool _cameraPermissionDenied = false;
    bool _cameraMissing = false;
    /// The books of the series whose pages came only as a compiled database, which the engine cannot read.
    QStringList _unrecognisableBooks;
    QStringList _currentlyTrackedTargets;
    QString _lastFoundTarget = "";
    std::optional<VONK::Utils::CustomDeviceSettings> _customDeviceSettings;
    std::vector<QPointer<VONK::AR::TrackableEventHandler>> _seriesTrackableEventHandlers;
    bool _wasTrackingEnabledOnFullScreenVideoBegin = false;

    Platform::RoutineHandle _delayedScanHelp;
    Platform::RoutineHandle _permissionRoutine;
    QMetaObject::Connection _submenuShowCompleted;
    QMetaObject::Connection _submenuHideCompleted;
    QMetaObject::Connection _fullScreenOpenCompleted;
    QMetaObject::Connection _fullScreenCloseBegin;
    QMetaObject::Connection _fullScreenCloseCompleted;
};

} // namespace OZEL::Controllers
