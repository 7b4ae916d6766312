/*
 * Holds the rows of the book selection screen and the flags that steer when the catalogue is
 * fetched, built anew or repaired. UpdateBooksController does the fetching; its end leads to
 * OnUpdateFinished, which marks the list as out of date, rebuilds the rows and, when the catalogue
 * file is there but was not read, starts a repair. A cancelled fetch leads to OnUpdateCanceled,
 * which only decides whether the old rows may show.
 */
#pragma once

#include "app/catalogue/update/UpdateBooksController.h"
#include "app/content/state/PublicationSeriesViewModel.h"
#include "app/shell/header/MainHeaderView.h"
#include "framework/helpers/SimpleSceneObjectPool.h"
#include "framework/navigation/NavigationScreen.h"
#include "platform/ui/Button.h"

namespace OZEL::Controllers {

/// The catalogue, on its screen. Each visit decides whether the catalogue must first be synchronised, or can be read:
/// then it builds one row per series, reopens the last book after a start, and asks in the background for an update.
class BookSelectionController : public Platform::Component, public VONK::Library::Navigation::INavigationAware {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::Button* buttonPublicationsUpdateAvailable MEMBER _buttonPublicationsUpdateAvailable)
    Q_PROPERTY(OZEL::Controllers::UpdateBooksController* updateBooksController MEMBER _updateBooksController)
    Q_PROPERTY(Platform::SceneObject* coverButtonsHolder MEMBER _coverButtonsHolderGO)
    Q_PROPERTY(VONK::Utils::SimpleSceneObjectPool* publicationButtonsPool MEMBER _publicationButtonsPool)
    Q_PROPERTY(
        VONK::Library::Navigation::Panel* sideMenuUpdateAvailableIconPanel MEMBER _sideMenuUpdateAvailableIconPanel)
    Q_PROPERTY(OZEL::Views::MainHeaderView* mainHeaderView MEMBER _mainHeaderView)
    Q_PROPERTY(Platform::SceneObject* loadAvailableBooksButton MEMBER _loadAvailableBooksButtonGO)
    Q_PROPERTY(Platform::SceneObject* noPublicationsAvailableText MEMBER _noPublicationsAvailableTextfield)

public:
    using Rows = std::vector<ViewModels::PublicationSeriesViewModelPtr>;

    /// True when it started a catalogue update.
    bool MakeUpdateIfNecessary(bool openUpdateMenuAnimatedIfNeeded);
    void BuildCoverButtons(bool deleteOutdatedBookDataFromDevice, bool recreatePublicationVMs);
    ViewModels::PublicationViewModelPtr GetPublicationViewModelById(const QString& publicationId) const;
    // Second opinion beside the stored update state: MakeUpdateIfNecessary starts a fix when the
    // state claims data but this returns false.
    static bool BooksMetaDataExisting();
    const Rows& SeriesRows() const { return _availablePublicationSeriesVMs; }

    Q_INVOKABLE void OnClickLoadAvailablePublications();
    Q_INVOKABLE void OnClickScanCover() { OnClickLoadAvailablePublications(); }
    Q_INVOKABLE void OnClickButtonUpdateAvailable();

    void OnNavigatedTo(VONK::Library::Navigation::NavigationParameters& parameters) override;
    void OnNavigatedFrom(VONK::Library::Navigation::NavigationParameters& parameters) override;

signals:
    /// The rows on the screen are new.
    void coverButtonsBuilt();

private:
    // Missing and Unreadable are kept apart because they need different remedies: a repair is
    // tried only while the metadata exists.
    enum class Catalogue { Missing, Unreadable, Read };

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void Initialize();
    Catalogue CreatePublicationViewModels();
    Catalogue RecheckContentStates();
    static ViewModels::PublicationViewModelPtr Reuse(std::vector<ViewModels::PublicationViewModelPtr>& earlier,
                                                     const Meta::PublicationPtr& publication);
    static void RepairContentState(ViewModels::PublicationViewModel& book);
    void AppendToRow(const ViewModels::PublicationViewModelPtr& book);
    void AddOrShowCoverButtonsToScreen();
    void DeleteRemovedBooks() const;
    // True when a repair was started. Once _repairOfUnreadableCatalogueTried is set it returns
    // false, which bounds the repairs.
    bool RepairUnreadableCatalogue();
    Platform::Routine DropCatalogueAndFix();
    void StartUpdateCheck();
    void OnUpdateAvailable();
    void OnUpdateFinished();
    void OnUpdateCanceled();
    void ShowRows(bool shown);

    // Set from QML through the properties above and not owned; a QPointer turns null when its
    // object is destroyed.
    QPointer<Platform::Button> _buttonPublicationsUpdateAvailable;
    QPointer<UpdateBooksController> _updateBooksController;
    QPointer<Platform::SceneObject> _coverButtonsHolderGO;
    QPointer<VONK::Utils::SimpleSceneObjectPool> _publicationButtonsPool;
    QPointer<VONK::Library::Navigation::Panel> _sideMenuUpdateAvailableIconPanel;
    QPointer<Views::MainHeaderView> _mainHeaderView;
    QPointer<Platform::SceneObject> _loadAvailableBooksButtonGO;
    QPointer<Platform::SceneObject> _noPublicationsAvailableTextfield;

    Rows _availablePublicationSeriesVMs;
    bool _isInitialized = false;
    // Cleared by OnUpdateFinished before it rebuilds, since rows from before an update no longer
    // match the catalogue.
    bool _booklistIsValid = false;
    // Read when the delayed resume check fires, so that no check starts for a screen that the
    // reader has left.
    bool _screenIsVisible = false;
    // OnUpdateFinished reads it after the build, to tell a broken catalogue file from a good one.
    bool _catalogueWasRead = false;
    bool _repairOfUnreadableCatalogueTried = false;
    // The waiting check after a resume. Each pause or resume stops it first, so at most one is
    // pending.
    Platform::RoutineHandle _resumeCheck;
};

} // namespace OZEL::Controllers
