/*
 * Runs a catalogue update inside a panel, in two stages. OpenPanelAndMakeUpdate stores the folders
 * and callbacks, picks the view and shows the panel; only when the panel reports showCompleted
 * does OnPanelShown start the update. Progress, success and errors come back from the update
 * controller and are passed on to the stored callbacks. The panel does not close itself: the owner
 * calls Close.
 */
#include "app/catalogue/update/PanelUpdateBooksController.h"

#include "app/catalogue/download/DownloadProgress.h"

using namespace Platform;
using OZEL::IO::FileSyncWrapper;
using VONK::Library::Navigation::Panel;

namespace OZEL::Controllers {

void PanelUpdateBooksController::CheckForUpdate(const QStringList& folders, FileSyncWrapper::OnChecked callback)
{
    Guarded([&] { _updateController->CheckForUpdate(folders, std::move(callback)); });
}

void PanelUpdateBooksController::OpenPanelAndMakeUpdate(const QStringList& folders, UpdateType type, bool openAnimated,
                                                        std::function<void()> onFinished,
                                                        FileSyncWrapper::OnError onError,
                                                        std::function<void(float)> onProgress)
{
    // Kept in members because the update starts only after this method has returned, once the
    // panel is shown.
    _onFinished = std::move(onFinished);
    _onError = std::move(onError);
    _onProgress = std::move(onProgress);
    _updateFolderPaths = folders;

    // Writing through setProperty, not to _title directly, makes Qt emit titleChanged, on which
    // QML bindings depend.
    setProperty("title", type == UpdateType::NewData ? "Neue Publikationen werden geladen"
                                                     : "Verfügbare Publikationen werden geladen");
    // Initial and Fix keep the waiting view for the whole run. NewData starts with the prepare
    // view and moves to the progress view later.
    const bool waits = type == UpdateType::Initial || type == UpdateType::Fix;
    _waitingViewGO->SetActive(waits);
    _prepareViewGO->SetActive(!waits);
    _progressViewGO->SetActive(false);
    _progressView->ViewModel()->Reset();

    // Removing an earlier connection first keeps it to one; a retry would otherwise start the
    // update twice.
    disconnect(_panel, &Panel::showCompleted, this, &PanelUpdateBooksController::OnPanelShown);
    connect(_panel, &Panel::showCompleted, this, &PanelUpdateBooksController::OnPanelShown);
    _panel->Show(openAnimated);
}

void PanelUpdateBooksController::OnPanelShown()
{
    // Used once per opening, so that a later showCompleted does not start another update.
    disconnect(_panel, &Panel::showCompleted, this, &PanelUpdateBooksController::OnPanelShown);
    try {
        _updateController->MakeUpdate(
            _updateFolderPaths, [this](const FileSyncWrapper::ProgressInfo& info) { OnUpdateProgress(info); },
            [this](const FileSyncWrapper::ProgressInfo&) { OnUpdateFinished(); },
            [this](const std::exception_ptr& error) {
                if (_onError)
                    _onError(error);
            },
            {});
    } catch (...) {
        // An exception thrown while the update is being started takes the same path as an error
        // reported later.
        if (_onError)
            _onError(std::current_exception());
    }
}

void PanelUpdateBooksController::OnUpdateProgress(const FileSyncWrapper::ProgressInfo& info)
{
    // The first report that concerns a file swaps the prepare view for the progress view. With the
    // waiting view active, as in a Fix, the swap never happens.
    if (!_progressViewGO->IsActive() && !_waitingViewGO->IsActive() && ViewModels::ReportsAFile(info)) {
        _prepareViewGO->SetActive(false);
        _progressViewGO->SetActive(true);
    }
    ViewModels::ShowProgress(*_progressView->ViewModel(), info, ViewModels::ProgressBars::FollowEveryReport);
    if (_onProgress)
        _onProgress(info.completeProgress);
}

void PanelUpdateBooksController::OnUpdateFinished()
{
    // The bars are completed before the callback, since the callback may close the panel.
    ViewModels::ShowProgressFinished(*_progressView->ViewModel());
    if (_onFinished)
        _onFinished();
}

void PanelUpdateBooksController::Close(bool animated)
{
    // A panel that is closed before it was fully shown must not start its update afterwards.
    disconnect(_panel, &Panel::showCompleted, this, &PanelUpdateBooksController::OnPanelShown);
    _panel->Hide(animated);
}

} // namespace OZEL::Controllers
