#include "app/catalogue/selection/BookSelectionController.h"

#include "app/catalogue/io/FileSyncWrapper.h"
#include "app/catalogue/selection/PublicationSeriesView.h"
#include "app/content/io/ContentFiles.h"
#include "app/content/io/IOConfig.h"
#include "app/content/language/Language.h"
#include "app/content/state/AppValues.h"
#include "app/content/state/ColorBranding.h"
#include "app/shell/popups/FeedbackPopUpsController.h"
#include "framework/registry/Container.h"
#include "platform/Log.h"
#include "platform/storage/Disk.h"

using namespace Platform;
using namespace OZEL::ViewModels;
using OZEL::IO::IOConfig;
using OZEL::Meta::AppValues;
using VONK::Library::Navigation::NavigationParameters;

namespace OZEL::Controllers {

namespace {

using State = UpdateBooksController::UpdateState;
using Type = UpdateBooksController::UpdateType;

// A resumed app looks for a new catalogue once the reader is back.
constexpr double RESUME_CHECK_DELAY = 3;

} // namespace

void BookSelectionController::Awake()
{
    if (_buttonPublicationsUpdateAvailable)
        connect(_buttonPublicationsUpdateAvailable, &Button::clicked, this,
                &BookSelectionController::OnClickButtonUpdateAvailable);
    connect(_updateBooksController, &UpdateBooksController::updatedFinished, this,
            &BookSelectionController::OnUpdateFinished);
    connect(_updateBooksController, &UpdateBooksController::updatedCanceled, this,
            &BookSelectionController::OnUpdateCanceled);
}

void BookSelectionController::OnNavigatedTo(NavigationParameters&)
{
    AppValues::SetCurrentAppMode(AppValues::AppMode::BookSelection);
    Initialize();
    _screenIsVisible = true;
}

void BookSelectionController::OnNavigatedFrom(NavigationParameters&)
{
    _resumeCheck.Stop();
    _screenIsVisible = false;
}

void BookSelectionController::Initialize()
{
    _sideMenuUpdateAvailableIconPanel->Hide(false);
    _mainHeaderView->SetPublicationsUpdateAvailable(false);
    _mainHeaderView->SetPublicationUpdateAvailable(false);
    _loadAvailableBooksButtonGO->SetActive(false);
    _coverButtonsHolderGO->SetActive(true);
    _noPublicationsAvailableTextfield->SetActive(false);

    const bool started = MakeUpdateIfNecessary(false);
    const QString lastUsedBookId = AppValues::LastUsedBookId();
    AppValues::SetLastUsedBookId("");

    if (!started) {
        const Catalogue catalogue = CreatePublicationViewModels();
        if (catalogue == Catalogue::Unreadable && RepairUnreadableCatalogue()) {
            _isInitialized = true;
            return;
        }
        StartUpdateCheck();
        const bool firstVisit = !_isInitialized;
        if (firstVisit && !lastUsedBookId.isEmpty()) {
            if (const PublicationViewModelPtr book = GetPublicationViewModelById(lastUsedBookId)) {
                book->ShowContent(false);
                _isInitialized = true;
                return;
            }
        }
        if (!_booklistIsValid)
            BuildCoverButtons(firstVisit, false);
    }
    _isInitialized = true;
}

bool BookSelectionController::MakeUpdateIfNecessary(bool openUpdateMenuAnimatedIfNeeded)
{
    const State state = _updateBooksController->LastUpdateState();
    if (state == State::NoDataExisting) {
        _updateBooksController->MakeUpdate(openUpdateMenuAnimatedIfNeeded, Type::Initial);
        return true;
    }
    if (state != State::UpdateInvalid && BooksMetaDataExisting())
        return false;
    _updateBooksController->MakeUpdate(openUpdateMenuAnimatedIfNeeded, Type::Fix);
    return true;
}

bool BookSelectionController::BooksMetaDataExisting()
{
    return QFileInfo(IOConfig::META_JSON_PATH()).isFile();
}

BookSelectionController::Catalogue BookSelectionController::CreatePublicationViewModels()
{
    _availablePublicationSeriesVMs.clear();
    auto& books = AppValues::PublicationViewModels();
    books.clear();
    _catalogueWasRead = false;

    if (!BooksMetaDataExisting())
        return Catalogue::Missing;
    const auto catalogue = IO::ReadCatalogueFile(IOConfig::META_JSON_PATH());
    if (!catalogue || !catalogue->publications)
        return Catalogue::Unreadable;

    _catalogueWasRead = true;
    for (const Meta::PublicationPtr& publication : *catalogue->publications) {
        const PublicationViewModelPtr book = PublicationViewModel::Create(publication);
        books.push_back(book);
        const DownloadState state = book->ContentState();
        if (state != DownloadState::INVALID && state != DownloadState::DOWNLOADING) {
            if (!book->IsRequiredContentDownloaded())
                book->SetContentState(DownloadState::NOTHING_LOADED);
            else if (state != DownloadState::UPDATE_AVAILABLE)
                book->SetContentState(DownloadState::DOWNLOADED);
        }
        AppendToRow(book);
    }
    return Catalogue::Read;
}

void BookSelectionController::AppendToRow(const PublicationViewModelPtr& book)
{
    const auto& series = book->Publication()->seriesInfo;
    PublicationSeriesViewModelPtr row;
    if (series && !series->seriesTitle.isEmpty()) {
        const auto found = std::ranges::find_if(_availablePublicationSeriesVMs, [&](const auto& candidate) {
            return candidate->SeriesTitle() == series->seriesTitle;
        });
        if (found != _availablePublicationSeriesVMs.end())
            row = *found;
    }
    if (!row) {
        row = PublicationSeriesViewModel::Create(series);
        _availablePublicationSeriesVMs.push_back(row);
    }
    row->PublicationVMs().push_back(book);
    if (series)
        book->SetSeriesViewModel(row);
}

void BookSelectionController::BuildCoverButtons(bool deleteOutdatedBookDataFromDevice, bool recreatePublicationVMs)
{
    if (recreatePublicationVMs)
        CreatePublicationViewModels();
    const bool any = !_availablePublicationSeriesVMs.empty();
    if (any)
        AddOrShowCoverButtonsToScreen();
    else
        _publicationButtonsPool->DeactivateAll();
    ShowRows(any);
    if (deleteOutdatedBookDataFromDevice && _catalogueWasRead)
        DeleteRemovedBooks();
    _booklistIsValid = true;
    emit coverButtonsBuilt();
}

void BookSelectionController::ShowRows(bool shown)
{
    _coverButtonsHolderGO->SetActive(shown);
    _loadAvailableBooksButtonGO->SetActive(!shown);
    _noPublicationsAvailableTextfield->SetActive(!shown);
}

void BookSelectionController::AddOrShowCoverButtonsToScreen()
{
    _publicationButtonsPool->Populate(int(_availablePublicationSeriesVMs.size()), "Series",
                                      [this](SceneObject& rowObject, int index) {
                                          rowObject.GetComponent<Views::PublicationSeriesView>()->SetViewModel(
                                              _availablePublicationSeriesVMs[size_t(index)]);
                                      });
    _coverButtonsHolderGO->SetActive(true);
}

void BookSelectionController::DeleteRemovedBooks() const
{
    const QDir folder(IOConfig::PUBLICATIONS_PATH());
    if (!folder.exists())
        return;
    for (const QString& directory : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (GetPublicationViewModelById(directory))
            continue;
        Log::Info("The book " + directory + " has left the catalogue, and is deleted");
        Guarded([&] {
            Disk::DeleteFolder(IOConfig::GetPublicationPath(directory));
            Disk::DeleteFolder(IOConfig::GetPublicationPathUnzipped(directory));
        });
    }
}

// The catalogue that the server sent cannot be read: it is dropped with its rows in the store, so that a repair fetches
// it again. Should that copy be broken too, the empty catalogue shows.
bool BookSelectionController::RepairUnreadableCatalogue()
{
    if (std::exchange(_repairOfUnreadableCatalogueTried, true) || !IO::FileSyncWrapper::Instance()
        || !IO::FileSyncWrapper::Instance()->Syncer())
        return false;
    Log::Error("The catalogue file cannot be read, and is fetched again");
    StartTask(DropCatalogueAndFix());
    return true;
}

Routine BookSelectionController::DropCatalogueAndFix()
{
    try {
        co_await IO::FileSyncWrapper::Instance()->DeleteLocalPath("/" + QFileInfo(IOConfig::META_PATH()).fileName());
    } catch (const std::exception& error) {
        Log::Error(QString("The catalogue could not be dropped : ") + error.what());
    }
    _updateBooksController->SetUpdateState(State::UpdateInvalid);
    _updateBooksController->MakeUpdate(false, Type::Fix);
}

PublicationViewModelPtr BookSelectionController::GetPublicationViewModelById(const QString& publicationId) const
{
    for (const PublicationSeriesViewModelPtr& row : _availablePublicationSeriesVMs) {
        if (PublicationViewModelPtr book = row->GetPublicationViewModelById(publicationId))
            return book;
    }
    return nullptr;
}

void BookSelectionController::StartUpdateCheck()
{
    _updateBooksController->CheckForUpdate([self = QPointer(this)] {
        if (self)
            self->OnUpdateAvailable();
    });
}

void BookSelectionController::OnUpdateAvailable()
{
    _sideMenuUpdateAvailableIconPanel->Show(false);
    _mainHeaderView->SetPublicationsUpdateAvailable(true);
}

void BookSelectionController::OnClickLoadAvailablePublications()
{
    Guarded([this] {
        if (!MakeUpdateIfNecessary(true))
            Log::Info("The catalogue is there already");
    });
}

void BookSelectionController::OnClickButtonUpdateAvailable()
{
    Guarded([this] {
        auto* popUps = VONK::Library::IoC::Container::Resolve<FeedbackPopUpsController>();
        auto* popUp = popUps->ShowPopUp(ViewModels::FeedbackPopUpViewModel::Question(
            VONK::Localization::Language::GetText("publicationsUpdateAvailable"), UI::ColorBranding::BasicAppColor()));
        connect(popUp, &FeedbackPopUpController::confirmClicked, this,
                [this] { Guarded([this] { _updateBooksController->MakeUpdate(true, Type::NewData); }); });
    });
}

void BookSelectionController::OnUpdateFinished()
{
    _booklistIsValid = false;
    _sideMenuUpdateAvailableIconPanel->Hide(false);
    _mainHeaderView->SetPublicationsUpdateAvailable(false);
    _coverButtonsHolderGO->SetActive(true);
    _loadAvailableBooksButtonGO->SetActive(false);
    BuildCoverButtons(true, true);
    if (!_catalogueWasRead && BooksMetaDataExisting())
        RepairUnreadableCatalogue();
}

void BookSelectionController::OnUpdateCanceled()
{
    ShowRows(_updateBooksController->LastUpdateState() == State::UpdateValid
             && !_availablePublicationSeriesVMs.empty());
}

void BookSelectionController::OnApplicationPause(bool paused)
{
    _resumeCheck.Stop();
    if (paused)
        return;
    _resumeCheck = CallAfter(RESUME_CHECK_DELAY, [this] {
        if (_screenIsVisible && !_updateBooksController->IsMakingUpdate())
            StartUpdateCheck();
    });
}

} // namespace OZEL::Controllers
