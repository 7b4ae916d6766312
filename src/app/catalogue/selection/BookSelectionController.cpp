// The book selection: the rows of series and their covers, built from the catalogue.
#include "app/catalogue/selection/BookSelectionController.h"

#include "app/catalogue/io/FileSyncWrapper.h"
#include "app/catalogue/selection/PublicationSeriesView.h"
#include "app/content/io/ContentFiles.h"
#include "app/content/io/IOConfig.h"
#include "app/content/state/AppValues.h"
#include "platform/Log.h"
#include "platform/storage/Disk.h"

using namespace Platform;
using namespace OZEL::ViewModels;
using OZEL::IO::IOConfig;
namespace AppValues = OZEL::Meta::AppValues;
using VONK::Library::Navigation::NavigationParameters;

namespace OZEL::Controllers {

void BookSelectionController::Awake()
{
    // This button is optional, while the update controller below must be there.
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

// Takes one of four ways: an update starts and nothing is built here, an unreadable catalogue goes
// to repair, the last used book is opened, or the rows are built if they aren't valid yet. Each of
// them marks the screen as initialized.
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
    // Cleared at once, whichever way follows, so that the id serves for one visit at most.
    AppValues::SetLastUsedBookId("");

    if (!started) {
        // The rows on screen keep their view models, so that every book has one at any time.
        const Catalogue catalogue = _booklistIsValid ? RecheckContentStates() : CreatePublicationViewModels();
        if (catalogue == Catalogue::Unreadable && RepairUnreadableCatalogue()) {
            _isInitialized = true;
            return;
        }
        StartUpdateCheck();
        // Read before _isInitialized is set below; it decides both on reopening the last book and
        // on deleting removed ones.
        const bool firstVisit = !_isInitialized;
        // Opening the book leaves the rows unbuilt. If the list isn't valid by the next visit, the
        // catalogue is read again then, and Reuse keeps the open book's view model.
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

bool BookSelectionController::BooksMetaDataExisting()
{
    return QFileInfo(IOConfig::META_JSON_PATH()).isFile();
}

// Empties the rows and the shared list before it looks at the file, so a missing or unreadable
// catalogue leaves no books. Initialize tries a repair for Unreadable only; Missing leads to empty
// rows.
BookSelectionController::Catalogue BookSelectionController::CreatePublicationViewModels()
{
    _availablePublicationSeriesVMs.clear();
    auto& books = AppValues::PublicationViewModels();
    auto earlier = std::exchange(books, {});
    // Stays false until the file has been read. BuildCoverButtons deletes removed books only when
    // it is true; otherwise a missing file would look like a catalogue without books, and every
    // download would go.
    _catalogueWasRead = false;

    if (!BooksMetaDataExisting())
        return Catalogue::Missing;
    const auto catalogue = IO::ReadCatalogueFile(IOConfig::META_JSON_PATH());
    if (!catalogue || !catalogue->publications)
        return Catalogue::Unreadable;

    _catalogueWasRead = true;
    for (const Meta::PublicationPtr& publication : *catalogue->publications) {
        const PublicationViewModelPtr book = Reuse(earlier, publication);
        books.push_back(book);
        RepairContentState(*book);
        AppendToRow(book);
    }
    return Catalogue::Read;
}

// Matches by directory and takes the match out of the earlier list, so that two entries with the
// same directory can't share one view model.
PublicationViewModelPtr BookSelectionController::Reuse(std::vector<PublicationViewModelPtr>& earlier,
                                                       const Meta::PublicationPtr& publication)
{
    // A book that is downloading or open keeps its view model through a new reading of the catalogue.
    const auto found = std::ranges::find_if(earlier, [&](const PublicationViewModelPtr& book) {
        return book->Publication() && book->Publication()->directory == publication->directory;
    });
    if (found == earlier.end())
        return PublicationViewModel::Create(publication);
    const PublicationViewModelPtr book = *found;
    earlier.erase(found);
    // The rows are being rebuilt, and AppendToRow sets a new link only for a book with series
    // info. Without this, a book that has left its series would keep its old row.
    book->SetSeriesViewModel({});
    book->SetPublication(publication);
    return book;
}

// Returns Read without opening the file, so this path never leads Initialize to the repair.
BookSelectionController::Catalogue BookSelectionController::RecheckContentStates()
{
    for (const PublicationViewModelPtr& book : AppValues::PublicationViewModels())
        RepairContentState(*book);
    return Catalogue::Read;
}

// Brings the state in line with the files on the device. A book marked UPDATE_AVAILABLE keeps that
// mark while its required content is there, but falls to NOTHING_LOADED when it is missing.
// INVALID and DOWNLOADING are left as they are, so a running download isn't overwritten.
void BookSelectionController::RepairContentState(PublicationViewModel& book)
{
    const DownloadState state = book.ContentState();
    if (state == DownloadState::INVALID || state == DownloadState::DOWNLOADING)
        return;
    if (!book.IsRequiredContentDownloaded())
        book.SetContentState(DownloadState::NOTHING_LOADED);
    else if (state != DownloadState::UPDATE_AVAILABLE)
        book.SetContentState(DownloadState::DOWNLOADED);
}

// Rows keep the order in which their first books appear. For books of series A, of no series and
// of A again, the result is a row with the first and third book, then one with the second. A
// series without a title can't be matched, so each such book gets its own row, though it is still
// linked to it.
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
    // Comes after the rows are built, because DeleteRemovedBooks looks each folder up in them.
    if (deleteOutdatedBookDataFromDevice && _catalogueWasRead)
        DeleteRemovedBooks();
    // Set before the signal, so that its receivers already find the list valid.
    _booklistIsValid = true;
    emit coverButtonsBuilt();
}

// The covers and the offer to load books exclude each other: one call switches all three objects.
void BookSelectionController::ShowRows(bool shown)
{
    _coverButtonsHolderGO->SetActive(shown);
    _loadAvailableBooksButtonGO->SetActive(!shown);
    _noPublicationsAvailableTextfield->SetActive(!shown);
}

void BookSelectionController::AddOrShowCoverButtonsToScreen()
{
    // The index is a position in _availablePublicationSeriesVMs, so the vector must not change
    // while the pool fills its rows.
    _publicationButtonsPool->Populate(int(_availablePublicationSeriesVMs.size()), "Series",
                                      [this](SceneObject& rowObject, int index) {
                                          rowObject.GetComponent<Views::PublicationSeriesView>()->SetViewModel(
                                              _availablePublicationSeriesVMs[size_t(index)]);
                                      });
    _coverButtonsHolderGO->SetActive(true);
}

// Looks up each folder's name as a publication id, so it relies on a book's folder being named by
// its id. With folders "a" and "b" and only "a" in the rows, "b" is deleted.
void BookSelectionController::DeleteRemovedBooks() const
{
    const QDir folder(IOConfig::PUBLICATIONS_PATH());
    if (!folder.exists())
        return;
    for (const QString& directory : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (GetPublicationViewModelById(directory))
            continue;
        Log::Info("The book " + directory + " has left the catalogue, and is deleted");
        // As a reader's deletion: the store forgets the book too, so that it downloads whole should it come back.
        Guarded([&] {
            if (IO::FileSyncWrapper* sync = IO::FileSyncWrapper::Instance()) {
                sync->DeleteLocalBook(directory);
                return;
            }
            // Without a wrapper the two folders are deleted directly, and no store is told.
            Disk::DeleteFolder(IOConfig::GetPublicationPath(directory));
            Disk::DeleteFolder(IOConfig::GetPublicationPathUnzipped(directory));
        });
    }
}

// Searches the rows, not the shared list, so it finds nothing until CreatePublicationViewModels
// has filled them. An unknown id gives null.
PublicationViewModelPtr BookSelectionController::GetPublicationViewModelById(const QString& publicationId) const
{
    for (const PublicationSeriesViewModelPtr& row : _availablePublicationSeriesVMs) {
        if (PublicationViewModelPtr book = row->GetPublicationViewModelById(publicationId))
            return book;
    }
    return nullptr;
}

} // namespace OZEL::Controllers
