/*
 * Joins the camera, the page loader, the recognition state, the media list and the full-screen
 * player into one screen. StartScanningFor turns on camera and tracking, opens recognition and
 * loads the pages unless they are loaded or on their way. A found page then goes through the
 * recognition state to the AR builder and the media list. While the list or a video covers the
 * camera, recognition is blocked, and the close handlers open it again. The objects handed in as
 * properties are mostly used without a null check, so they must be set before the handlers run.
 */
#pragma once

#include "app/content/state/PublicationViewModel.h"
#include "app/media/fullscreen/FullScreenVideoPlayerController.h"
#include "app/scan/ScanRecognition.h"
#include "app/scan/SubmenuMediaListController.h"
#include "app/scan/content/ArContentBuilder.h"
#include "app/scan/loading/ScanTargetLoader.h"
#include "ar/ARController.h"
#include "framework/build/CustomDeviceSettings.h"
#include "framework/navigation/NavigationScreen.h"
#include "framework/permissions/Permissions.h"

namespace OZEL::Controllers {

/// The camera screen of a book. It has the pages of every book of the series loaded; a recognised page fills the media
/// list, and has its AR objects placed on the page.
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
    /// While the media list of a page is open.
    bool CanNavigateBack() const { return _submenuMediaListController && _submenuMediaListController->IsOpen(); }
    void NavigateBack();
    Q_INVOKABLE void OnBackPressed();
    bool TakeBackKey() override;

    // OnTargetFound passes only pages with AR asset ids to Track, so a page that has nothing but
    // media does not count here.
    bool TracksTarget() const { return _recognition.TracksTarget(); }

    void OnNavigatedTo(VONK::Library::Navigation::NavigationParameters& parameters) override;
    void OnNavigatedToComplete(VONK::Library::Navigation::NavigationParameters& parameters) override;
    void OnNavigatedFrom(VONK::Library::Navigation::NavigationParameters& parameters) override;
    void OnNavigatedFromComplete(VONK::Library::Navigation::NavigationParameters& parameters) override;

    // Does no more than log and update the result label while recognition is blocked.
    void OnTargetFound(VONK::AR::TrackableEventHandler* handler);
    // Runs in full even while recognition is blocked, so a page that leaves the picture behind an
    // open list is still dropped from the state.
    void OnTargetLost(VONK::AR::TrackableEventHandler* handler);

signals:
    // Shared by the three labels and by pagesUnrecognisable, so one emission makes QML read all
    // four again. pagesUnrecognisable has no signal of its own: a change in it reaches QML only
    // through this one.
    void textsChanged();

private:
    // Set by OnTargetsLoaded, and only when this screen is the one in front.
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
    void OnTargetsLoaded();
    bool CurrentBookIsUnrecognisable() const;
    void ShowPagesUnrecognisable();
    void ShowError(const QString& text);
    // Takes the label by reference, so that one function can serve all three text members.
    void SetText(QString& label, const QString& text);

    // The scan help and what covers the camera.
    void ScheduleScanHelp();
    void ShowScanHelp();
    void HideScanHelp();
    // Has to run before the list reports showCompleted or hideCompleted, because it makes the
    // connections to both.
    void OnSubmenuShowStarted();
    void OnSubmenuShowCompleted();
    void OnSubmenuHideCompleted();
    void ResumeRecognition();
    // Has to run before the player reports openCompleted or closeCompleted, because it makes the
    // connections to both.
    void OnFullScreenOpenBegin();
    void OnFullScreenOpenCompleted();
    void OnFullScreenCloseCompleted();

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

    // Must stay declared above _arContent, which is built from it: members are constructed in the
    // order of declaration and destroyed in reverse, so the loader exists for as long as the
    // builder does.
    ScanTargetLoader _targets;
    AR::ArContentBuilder _arContent{_targets};
    ScanRecognition _recognition;
    // May be null; SeriesViewModels and CurrentBookIsUnrecognisable both check for that.
    ViewModels::PublicationViewModelPtr _currentPublicationVM;
    bool _cameraPermissionDenied = false;
    bool _cameraMissing = false;
    std::optional<VONK::Utils::CustomDeviceSettings> _customDeviceSettings;
    // Taken when a video begins to open and read when it has closed: recognition is opened again
    // only if tracking was on before.
    bool _wasTrackingEnabledOnFullScreenVideoBegin = false;

    // Holds at most one pending delay, since ScheduleScanHelp stops the old one before it starts
    // another.
    Platform::RoutineHandle _delayedScanHelp;
    Platform::RoutineHandle _permissionRoutine;
    // The four connections are kept so that a new opening can drop those left from the last one. A
    // single-shot connection goes away only when its signal fires, so an opening that never
    // completed would otherwise leave a handler behind that runs twice next time.
    QMetaObject::Connection _submenuShowCompleted;
    QMetaObject::Connection _submenuHideCompleted;
    QMetaObject::Connection _fullScreenOpenCompleted;
    QMetaObject::Connection _fullScreenCloseCompleted;
};

} // namespace OZEL::Controllers
