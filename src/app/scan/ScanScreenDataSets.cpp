// How the scan screen has the pages of every book of the opened series loaded, and what it shows when they are.
#include "app/scan/ScanScreenController.h"

#include "app/content/language/Language.h"
#include "app/content/state/AppValues.h"
#include "framework/navigation/NavigationHelper.h"
#include "platform/scene/FrameLoop.h"

using namespace Platform;
using namespace VONK::Library::Navigation;
namespace AppValues = OZEL::Meta::AppValues;
using VONK::Localization::Language;

namespace OZEL::Controllers {

namespace {

constexpr auto PAGES_UNRECOGNISABLE_TEXT_ID = "pagesNotRecognisable";

} // namespace

// Used for a first load as well as for a return to pages that are already loaded. The camera
// starts in both cases; only the end differs.
void ScanScreenController::StartScanningFor(const ViewModels::PublicationViewModelPtr& publicationViewModel)
{
    if (!_targets.IsLoaded()) {
        // The passed book is cleared by itself because SeriesViewModels begins with
        // _currentPublicationVM, which may be null. The whole series follows, since the load below
        // covers all its books.
        publicationViewModel->SetPublicationNeedsNewSetupForContentMode(false);
        for (const ViewModels::PublicationViewModelPtr& book : SeriesViewModels())
            book->SetPublicationNeedsNewSetupForContentMode(false);
        _targets.Clear();
    }

    _arController->StartCamera();
    _arController->EnableTracking();
    _recognition.Open();

    // No load runs in this case, so nothing will call OnTargetsLoaded; its closing steps, hiding
    // the progress and reporting unrecognisable pages, are done here instead.
    if (_targets.IsLoaded()) {
        _loadDataSetProgressGO->SetActive(false);
        if (CurrentBookIsUnrecognisable())
            ShowPagesUnrecognisable();
        return;
    }
    // A load under way is left to finish rather than started a second time.
    if (_targets.IsLoading())
        return;

    // With a series of three books all three are loaded, whichever was opened; without a series
    // only the opened book is.
    std::vector<Meta::PublicationPtr> books;
    if (const Meta::PublicationSeriesPtr series = AppValues::CurrentPublicationSeries()) {
        for (const Meta::PublicationData& book : series->Publications)
            books.push_back(book.publication);
    } else {
        books.push_back(publicationViewModel->Publication());
    }
    _targets.Load(books);
}

// An update of any book of the series leaves the flag on that book.
std::vector<ViewModels::PublicationViewModelPtr> ScanScreenController::SeriesViewModels() const
{
    // The current book can appear twice, once from the member and once from the series, so the
    // size is not a count of books.
    std::vector<ViewModels::PublicationViewModelPtr> books;
    if (_currentPublicationVM)
        books.push_back(_currentPublicationVM);
    if (const Meta::PublicationSeriesPtr series = AppValues::CurrentPublicationSeries()) {
        for (const Meta::PublicationData& book : series->Publications) {
            // Books without a view model are left out.
            if (auto model = AppValues::GetPublicationViewModel(book.publication->directory))
                books.push_back(std::move(model));
        }
    }
    return books;
}

void ScanScreenController::OnTargetsLoaded()
{
    // Loading may end while another screen is in front, whose frame rate must stay as it is.
    if (_scanScreenPanel->IsOpen() && NavigationHelper::GetCurrentScreen() == _navigationScreen)
        FrameLoop::Current().SetTargetFrameRate(SCANNING_FRAME_RATE);
    _loadDataSetProgressGO->SetActive(false);
    // The AR objects lie outside this screen and do not vanish with it, so they are switched off
    // by hand when loading ends behind another screen. The error is not raised then either;
    // StartScanningFor shows it on the next visit.
    if (!Object()->IsActiveInHierarchy())
        _arObjects->SetActive(false);
    else if (CurrentBookIsUnrecognisable())
        ShowPagesUnrecognisable();
}

bool ScanScreenController::CurrentBookIsUnrecognisable() const
{
    // Without a current book the answer is false, so no error shows before one is opened.
    return _currentPublicationVM && _targets.IsUnrecognisable(_currentPublicationVM->Publication()->directory);
}

void ScanScreenController::ShowPagesUnrecognisable()
{
    // Help on how to scan would contradict the error. ShowScanHelp makes the same check, so a
    // later delay does not bring it back.
    HideScanHelp();
    ShowError(Language::GetText(PAGES_UNRECOGNISABLE_TEXT_ID));
}

} // namespace OZEL::Controllers
