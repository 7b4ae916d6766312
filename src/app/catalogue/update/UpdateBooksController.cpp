/*
 * Tracks the catalogue's update state and drives updates through the panel. A check that finds
 * something sets a flag in the preferences; MakeUpdate runs the update, and its first real
 * progress marks the state as invalid until the finish marks it valid again. An error leads to a
 * question: confirming repeats the same update, cancelling closes the panel and emits
 * updatedCanceled. Both state and flag live in the preferences, so they outlast a restart.
 */
#include "app/catalogue/update/UpdateBooksController.h"

#include "app/catalogue/errors/DownloadError.h"
#include "app/content/state/ColorBranding.h"
#include "app/shell/popups/FeedbackPopUpsController.h"
#include "framework/registry/Container.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/storage/Preferences.h"

using namespace Platform;
using OZEL::IO::FileSyncWrapper;
using OZEL::ViewModels::FeedbackPopUpViewModel;

namespace OZEL::Controllers {

using ResultType = FileSyncWrapper::UpdateCheckResult::ResultType;

void UpdateBooksController::CheckForUpdate(std::function<void()> onUpdateAvailable)
{
    // There is one callback at a time: a newer check replaces the callback of an earlier one.
    _onUpdateAvailable = std::move(onUpdateAvailable);
    const auto handle = [this](const FileSyncWrapper::UpdateCheckResult& result) {
        if (result.type != ResultType::UpdateAvailable)
            return;
        SetBooksUpdateAvailable(true);
        if (_onUpdateAvailable)
            _onUpdateAvailable();
    };
    // A waiting update that is already known is reported at once, without asking the server. The
    // flag stays until an update finishes.
    if (BooksUpdateAvailable())
        handle({ResultType::UpdateAvailable, _updateFolders.value(0)});
    else
        _panelUpdateController->CheckForUpdate(_updateFolders, handle);
}

void UpdateBooksController::MakeUpdate(bool openAnimated, UpdateType updateType)
{
    // Remembered so that a retry after an error runs the same type.
    _currentUpdateType = updateType;
    _isMakingUpdate = true;
    _panelUpdateController->OpenPanelAndMakeUpdate(
        _updateFolders, updateType, openAnimated, [this] { OnUpdateFinished(); },
        [this](const std::exception_ptr& error) { OnUpdateError(error); },
        [this](float progress) { OnUpdateProgress(progress); });
}

void UpdateBooksController::OnUpdateProgress(float progress)
{
    // From the first progress the local files may be half replaced, so the state is stored as
    // invalid; an app that is closed now will run a Fix. The second test spares a write to the
    // preferences at each further report.
    if (progress > 0 && LastUpdateState() != UpdateState::UpdateInvalid)
        SetUpdateState(UpdateState::UpdateInvalid);
}

void UpdateBooksController::OnUpdateFinished()
{
    _isMakingUpdate = false;
    SetBooksUpdateAvailable(false);
    // Flag and state are settled before the signal, so a slot sees the final values and can start
    // another update without having its state overwritten here.
    SetUpdateState(UpdateState::UpdateValid);
    _panelUpdateController->Close(true);
    emit updatedFinished();
}

void UpdateBooksController::OnUpdateError(const std::exception_ptr& error)
{
    using VONK::Library::Web::DownloadError;
    namespace DownloadErrorMessage = VONK::Library::Web::DownloadErrorMessage;
    Log::Error("OnUpdateError exc : " + DownloadError::MessageOf(error));
    const QString message = DownloadErrorMessage::GetFeedbackMessageFromException(error);
    Log::Error("OnUpdateError message : " + message);

    auto* popUps = VONK::Library::IoC::Container::Resolve<FeedbackPopUpsController>();
    if (!popUps)
        return;
    auto* popUp = popUps->ShowPopUp(FeedbackPopUpViewModel::Question(
        message, UI::ColorBranding::GetColor(UI::ColorBranding::Color::BASIC_APP_COLOR)));
    // The panel is still open from the failed run, hence no animation.
    connect(popUp, &FeedbackPopUpController::confirmClicked, this,
            [this] { Guarded([this] { MakeUpdate(false, _currentUpdateType); }); });
    // Only here does a failed update count as over. The stored state is left alone: if progress
    // had made it UpdateInvalid, it remains so.
    connect(popUp, &FeedbackPopUpController::cancelClicked, this, [this] {
        _isMakingUpdate = false;
        _panelUpdateController->Close(true);
        emit updatedCanceled();
    });
}

UpdateBooksController::UpdateState UpdateBooksController::LastUpdateState()
{
    if (_lastUpdateState != UpdateState::Undefined)
        return _lastUpdateState;
    const QString stored = Preferences::Current().GetString(BOOKS_UPDATE_STATE_KEY, "NoDataExisting");
    if (const auto state = ParseEnum<UpdateState>(stored))
        return *state;
    // Stored text that names no UpdateState counts as no data, which leads to a first download.
    return _lastUpdateState = UpdateState::NoDataExisting;
}

void UpdateBooksController::SetUpdateState(UpdateState state)
{
    _lastUpdateState = state;
    // The key reads BooksUpdateInvalid, but the value is the name of the state, such as
    // UpdateValid.
    Preferences::Current().SetString(BOOKS_UPDATE_STATE_KEY, EnumName(state));
    Preferences::Current().Save();
}

bool UpdateBooksController::BooksUpdateAvailable()
{
    return Preferences::Current().HasKey(BOOKS_UPDATE_AVAILABLE_KEY)
           && Preferences::Current().GetInt(BOOKS_UPDATE_AVAILABLE_KEY) == 1;
}

void UpdateBooksController::SetBooksUpdateAvailable(bool available)
{
    // No update is expressed by removing the key, and BooksUpdateAvailable reads a missing key as
    // false.
    if (available)
        Preferences::Current().SetInt(BOOKS_UPDATE_AVAILABLE_KEY, 1);
    else
        Preferences::Current().DeleteKey(BOOKS_UPDATE_AVAILABLE_KEY);
}

} // namespace OZEL::Controllers
