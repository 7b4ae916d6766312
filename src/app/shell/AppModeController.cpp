/*
 * Opens a book in two stages, split by the loading panel. ShowBookContent notes the requested book
 * as the next one and shows the panel; once that is fully shown, OpenBook runs as a routine that
 * loads the book, fills the header, navigates to the first screen and hides the panel. The next
 * book feeds the panel's title and cover, while the current book, taken over in LoadBook, is what
 * the later steps work on.
 */
#include "app/shell/AppModeController.h"

#include "app/content/state/AppValues.h"
#include "app/content/state/PublicationRequests.h"
#include "platform/Log.h"

using namespace Platform;
using namespace OZEL::ViewModels;
using namespace VONK::Library::Navigation;
namespace AppValues = OZEL::Meta::AppValues;

namespace OZEL::Controllers {

namespace {

// The camera gets this long to start behind the loading panel.
constexpr double SCAN_SCREEN_DELAY = 0.3;

} // namespace

void AppModeController::Awake()
{
    connect(&PublicationRequests::Current(), &PublicationRequests::showBookContent, this,
            &AppModeController::ShowBookContent);
}

void AppModeController::ShowBookContent(const PublicationViewModelPtr& publicationViewModel,
                                        bool blendSoftToLoadingScreen)
{
    // Sent before the selected book changes, so a directly connected listener has to use the book
    // in the signal and not the one in AppValues.
    emit bookOpened(publicationViewModel);
    // Ends an OpenBook still waiting for an earlier book; its last step would otherwise hide the
    // panel in the middle of this opening.
    StopAllRoutines();
    // Connected before Show, so the completion cannot be missed. Unique, because a second request
    // before the panel has finished showing would otherwise start OpenBook twice.
    connect(_panelLoading, &Panel::showCompleted, this, &AppModeController::OnLoadingPanelShown, Qt::UniqueConnection);

    _nextPublicationViewModel = publicationViewModel;
    AppValues::SetSelectedPublicationViewModel(_nextPublicationViewModel);
    // A book that reopens at the start has not been on the shelf yet.
    if (_nextPublicationViewModel->Image().isNull())
        _nextPublicationViewModel->LoadImage();
    // Comes after the next book is set, since bookTitle and bookCover are read from it, and before
    // the panel shows them.
    emit nextBookChanged();
    _panelLoading->Show(blendSoftToLoadingScreen);
}

void AppModeController::OnLoadingPanelShown()
{
    disconnect(_panelLoading, &Panel::showCompleted, this, &AppModeController::OnLoadingPanelShown);
    StartRoutine(OpenBook());
}

Routine AppModeController::OpenBook()
{
    // Must come first: it sets the current view model that the steps below dereference.
    LoadBook();
    co_await EndOfFrame();

    SetUpHeader();
    const BookModeStartScreenType firstScreen = NavigateToBookMode(_currentPublicationViewModel);
    AppValues::SetLastUsedBookId(_currentPublicationViewModel->Publication()->directory);
    AppValues::SetLastUsedSeriesId(_currentPublicationViewModel->Publication()->GetSeriesId());

    // Undefined takes the short wait too, so the panel also goes away when no screen could be
    // opened.
    if (firstScreen == BookModeStartScreenType::ScanScreen)
        co_await RealSeconds(SCAN_SCREEN_DELAY);
    else
        co_await EndOfFrame();
    _panelLoading->Hide();
}

void AppModeController::LoadBook()
{
    AppValues::SetCurrentAppMode(AppValues::AppMode::BookContent);
    AppValues::SetSelectedPublicationViewModel(_nextPublicationViewModel);
    _currentPublicationViewModel = _nextPublicationViewModel;
    _currentPublicationViewModel->CheckForUpdate(true);
    _contentController->InitBookContent(_currentPublicationViewModel);
}

void AppModeController::SetUpHeader()
{
    const Meta::Publication& book = *_currentPublicationViewModel->Publication();
    MainHeaderViewModel& header = *_mainHeaderView->ViewModel();
    header.SetHeaderState(MainHeaderViewModel::MainHeaderState::BookMode);
    // A book that belongs to a series appears under the series title, not its own.
    header.SetTitle(book.seriesInfo ? book.seriesInfo->seriesTitle : book.title);
}

// Opens the first available of scan, media list and definitions, in that order. A book without
// image targets but with media and a glossary starts on the media list. Favorites and learning
// cards are never a first screen.
AppModeController::BookModeStartScreenType
AppModeController::NavigateToBookMode(const PublicationViewModelPtr& publicationViewModel)
{
    const auto buttons = ButtonsOf(*publicationViewModel->Publication());
    Views::MainHeaderBookModeButtonsView& row = *_mainHeaderBookModeButtonsView;
    row.SetViewModel(buttons);

    const auto startOn = [&](NavigationScreen* screen, VONK::Library::UI::Toggle* toggle,
                             BookModeStartScreenType type) {
        toggle->Select(false);
        _screens->navigation->NavigateTo(screen, MakeParameters("PUBLICATION_VIEW_MODEL", publicationViewModel), true,
                                         false);
        return type;
    };
    using enum BookModeStartScreenType;
    if (buttons->ScanButtonAvailable())
        return startOn(_screens->scan, row.ScanModeButtonToggle(), ScanScreen);
    if (buttons->MediaListButtonAvailable())
        return startOn(_screens->mediaList, row.MediaListButtonToggle(), MediaList);
    if (buttons->DefinitionsButtonAvailable())
        return startOn(_screens->definitions, row.DefinitionsButtonToggle(), DefinitionsList);

    Log::Error("no Screen defined to navigate to!!!");
    return Undefined;
}

// A button needs both its screen named in BookScreens and a book that asks for the feature and has
// the content. Definitions, favorites and learning cards share one condition: a book that requires
// definitions but has none gets none of the three.
std::shared_ptr<MainHeaderBookModeButtonsViewModel> AppModeController::ButtonsOf(const Meta::Publication& book) const
{
    const bool hasGlossary = book.definitionsRequired && book.DefinitionsExist();
    auto buttons = std::make_shared<MainHeaderBookModeButtonsViewModel>();
    buttons->SetScanButtonAvailable(_screens->scan && book.scanModeRequired && book.ImageTargetsExist());
    buttons->SetMediaListButtonAvailable(_screens->mediaList && book.mediaContentRequired && book.ContentExists());
    buttons->SetDefinitionsButtonAvailable(_screens->definitions && hasGlossary);
    buttons->SetDefFavoritesButtonAvailable(_screens->favorites && hasGlossary);
    buttons->SetLearningCardsButtonAvailable(_screens->learningCards && hasGlossary);
    return buttons;
}

// Empty until a first book has been requested. After that it names the requested book, even while
// the current one is still the previous.
QString AppModeController::BookTitle() const
{
    return _nextPublicationViewModel ? _nextPublicationViewModel->Publication()->title : QString();
}

Sprite AppModeController::BookCover() const
{
    return {.texture = _nextPublicationViewModel ? _nextPublicationViewModel->Image() : QImage()};
}

} // namespace OZEL::Controllers
