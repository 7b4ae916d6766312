// How the book selection keeps the catalogue up to date: the first download, the check for a new one, the repair of
// a broken one.
#include "app/catalogue/selection/BookSelectionController.h"

#include "app/catalogue/io/FileSyncWrapper.h"
#include "app/content/io/IOConfig.h"
#include "app/content/language/Language.h"
#include "app/content/state/ColorBranding.h"
#include "app/shell/popups/FeedbackPopUpsController.h"
#include "framework/registry/Container.h"
#include "platform/Log.h"

using namespace Platform;
using OZEL::IO::IOConfig;

namespace OZEL::Controllers {

namespace {

using State = UpdateBooksController::UpdateState;
using Type = UpdateBooksController::UpdateType;

// A resumed app looks for a new catalogue once the reader is back.
constexpr double RESUME_CHECK_DELAY = 3;

} // namespace

// NoDataExisting asks for an Initial update. UpdateInvalid asks for a Fix, and so does a state
// that claims data while the metadata is gone: UpdateValid without metadata starts a Fix and
// returns true.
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

// The catalogue that the server sent cannot be read: it is dropped with its rows in the store, so that a repair fetches
// it again. Should that copy be broken too, the empty catalogue shows.
bool BookSelectionController::RepairUnreadableCatalogue()
{
    // The exchange sets the flag and yields its old value in one step, so a second call ends here.
    // Without that bound, a catalogue that is broken on the server too would be fetched again
    // after each finished update.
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
        // A failed deletion is only logged; the fix below runs all the same.
        Log::Error(QString("The catalogue could not be dropped : ") + error.what());
    }
    // The finished update had stored UpdateValid. Storing UpdateInvalid before the fix starts
    // means that an app closed halfway runs a Fix again at the next MakeUpdateIfNecessary.
    _updateBooksController->SetUpdateState(State::UpdateInvalid);
    _updateBooksController->MakeUpdate(false, Type::Fix);
}

void BookSelectionController::StartUpdateCheck()
{
    // The update controller keeps this callback, so it may run after the screen is destroyed; the
    // QPointer catches that.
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
        // The click comes after the outer Guarded has returned, so the slot needs a Guarded of its
        // own.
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
    // Tested after the build, when it is known whether the new file could be read. A missing file
    // is no case for a repair.
    if (!_catalogueWasRead && BooksMetaDataExisting())
        RepairUnreadableCatalogue();
}

void BookSelectionController::OnUpdateCanceled()
{
    // The first progress above 0 turns the state to UpdateInvalid. A cancel before that keeps the
    // old rows on a valid catalogue; a cancel after it hides them, as the files may be half
    // replaced.
    ShowRows(_updateBooksController->LastUpdateState() == State::UpdateValid
             && !_availablePublicationSeriesVMs.empty());
}

void BookSelectionController::OnApplicationPause(bool paused)
{
    // Stopped on both ways: a pause drops the waiting check, and a second resume starts the delay
    // anew instead of adding another check.
    _resumeCheck.Stop();
    if (paused)
        return;
    _resumeCheck = CallAfter(RESUME_CHECK_DELAY, [this] {
        // Tested when the delay is over, not at the resume, since the reader may leave the screen
        // or start an update within those seconds.
        if (_screenIsVisible && !_updateBooksController->IsMakingUpdate())
            StartUpdateCheck();
    });
}

} // namespace OZEL::Controllers
