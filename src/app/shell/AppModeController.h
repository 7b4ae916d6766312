#pragma once

#include "app/content/ContentController.h"
#include "app/shell/BookScreens.h"
#include "app/shell/header/MainHeaderBookModeButtonsView.h"
#include "app/shell/header/MainHeaderView.h"
#include "platform/ui/Sprite.h"

namespace OZEL::Controllers {

/// Takes the app from the catalogue into a book: behind the loading panel it has the content loaded, sets up the header
/// and opens the book's first screen.
class AppModeController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::Panel* panelLoading MEMBER _panelLoading)
    Q_PROPERTY(OZEL::Views::MainHeaderView* mainHeaderView MEMBER _mainHeaderView)
    Q_PROPERTY(
        OZEL::Views::MainHeaderBookModeButtonsView* mainHeaderBookModeButtonsView MEMBER _mainHeaderBookModeButtonsView)
    Q_PROPERTY(OZEL::Controllers::ContentController* contentController MEMBER _contentController)
    Q_PROPERTY(OZEL::Controllers::BookScreens* screens MEMBER _screens)
    // The book that is being opened, for the loading panel.
    Q_PROPERTY(QString bookTitle READ BookTitle NOTIFY nextBookChanged)
    Q_PROPERTY(Platform::Sprite bookCover READ BookCover NOTIFY nextBookChanged)

public:
    enum class BookModeStartScreenType { Undefined, ScanScreen, MediaList, DefinitionsList };

    void ShowBookContent(const ViewModels::PublicationViewModelPtr& publicationViewModel,
                         bool blendSoftToLoadingScreen);
    /// The first screen finds the book's view model under "PUBLICATION_VIEW_MODEL".
    BookModeStartScreenType NavigateToBookMode(const ViewModels::PublicationViewModelPtr& publicationViewModel);

    QString BookTitle() const;
    Platform::Sprite BookCover() const;

signals:
    /// At the very beginning of an opening.
    void bookOpened(const OZEL::ViewModels::PublicationViewModelPtr& book);
    void nextBookChanged();

private:
    void Awake() override;
    void OnLoadingPanelShown();
    Platform::Routine OpenBook();
    void LoadBook();
    void SetUpHeader();
    std::shared_ptr<ViewModels::MainHeaderBookModeButtonsViewModel> ButtonsOf(const Meta::Publication& book) const;

    QPointer<VONK::Library::Navigation::Panel> _panelLoading;
    QPointer<Views::MainHeaderView> _mainHeaderView;
    QPointer<Views::MainHeaderBookModeButtonsView> _mainHeaderBookModeButtonsView;
    QPointer<ContentController> _contentController;
    QPointer<BookScreens> _screens;
    ViewModels::PublicationViewModelPtr _currentPublicationViewModel;
    ViewModels::PublicationViewModelPtr _nextPublicationViewModel;
};

} // namespace OZEL::Controllers
