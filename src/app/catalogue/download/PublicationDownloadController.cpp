/*
 * Takes one book at a time through a download or update in a panel. MakeUpdate opens the panel,
 * the end of its opening triggers the question about the size, and the reader's yes starts the
 * run, whose progress, end, failure or cancellation comes back through callbacks. A retry enters
 * again at the step that failed, and success, refusal and cancellation end in Close, which also
 * restores the device settings. The members describe the current book and are set anew by
 * MakeUpdate. Update checks and deletion take their book as an argument and leave those members
 * alone.
 */
#include "app/catalogue/download/PublicationDownloadController.h"

#include "app/catalogue/download/BytesToKBOrMBParser.h"
#include "app/catalogue/download/DownloadProgress.h"
#include "app/catalogue/errors/DownloadError.h"
#include "app/content/io/IOConfig.h"
#include "app/content/language/Language.h"
#include "app/content/state/AppValues.h"
#include "app/content/state/ColorBranding.h"
#include "app/content/state/PublicationRequests.h"
#include "app/shell/popups/FeedbackPopUpsController.h"
#include "framework/registry/Container.h"
#include "platform/Log.h"
#include "platform/device/Device.h"

using namespace Platform;
using namespace OZEL::ViewModels;
using OZEL::IO::FileSyncWrapper;
using OZEL::IO::IOConfig;
namespace AppValues = OZEL::Meta::AppValues;
using VONK::Library::IoC::Container;
using VONK::Library::Navigation::Panel;
using VONK::Localization::Language;

namespace OZEL::Controllers {

namespace {

// Returns null when no pop-up controller is registered. OnConfirm and OnCancel accept that null
// and connect nothing, so callers need no check of their own.
FeedbackPopUpController* Ask(const QString& message, const QString& confirm, const QString& cancel,
                             const QString& headline = {})
{
    auto* popUps = Container::Resolve<FeedbackPopUpsController>();
    if (!popUps)
        return nullptr;
    const auto question =
        FeedbackPopUpViewModel::Question(message, UI::ColorBranding::SelectedBookColor(), confirm, cancel);
    question->SetHeadlineText(headline);
    return popUps->ShowPopUp(question);
}

// The receiver is the context of the connection, so a reaction that captures this is not called
// once the controller is destroyed.
template <class Reaction>
void OnConfirm(FeedbackPopUpController* popUp, QObject* receiver, Reaction reaction)
{
    if (popUp)
        QObject::connect(popUp, &FeedbackPopUpController::confirmClicked, receiver, [reaction] { Guarded(reaction); });
}

template <class Reaction>
void OnCancel(FeedbackPopUpController* popUp, QObject* receiver, Reaction reaction)
{
    if (popUp)
        QObject::connect(popUp, &FeedbackPopUpController::cancelClicked, receiver, [reaction] { Guarded(reaction); });
}

} // namespace

void PublicationDownloadController::Awake()
{
    auto& requests = PublicationRequests::Current();
    // The requests arrive as signals from a shared object, so those who ask need no pointer to
    // this controller.
    connect(&requests, &PublicationRequests::makeUpdate, this,
            [this](const Book& book, const std::function<void()>& onFinished, bool isBookUpdate) {
                Guarded([&] { MakeUpdate(book, onFinished, isBookUpdate); });
            });
    connect(&requests, &PublicationRequests::deleteContent, this,
            [this](const Book& book) { Guarded([&] { OnClickDeleteContent(book); }); });
    // The book is captured by value because the answer comes after the signal's reference has
    // gone. Results other than UpdateAvailable are dropped here.
    connect(&requests, &PublicationRequests::checkForUpdate, this, [this](const Book& book) {
        CheckForUpdate(book, [book](const FileSyncWrapper::UpdateCheckResult& result) {
            if (result.type == FileSyncWrapper::UpdateCheckResult::ResultType::UpdateAvailable)
                book->OnUpdateFound();
        });
    });
}

Sprite PublicationDownloadController::Cover() const
{
    // Before the first MakeUpdate there is no book, and the sprite carries an empty image.
    return {.texture = _publicationViewModel ? _publicationViewModel->Image() : QImage()};
}

// Needs the book that MakeUpdate has set, as the pointer is followed without a check.
QString PublicationDownloadController::BookFolder() const
{
    return IOConfig::GetPublicationServerFolder(_publicationViewModel->Publication()->directory);
}

void PublicationDownloadController::MakeUpdate(const Book& book, const std::function<void()>& onFinished,
                                               bool isBookUpdate)
{
    AppValues::SetSelectedPublicationViewModel(book);
    _currentDownloadIsBookUpdate = isBookUpdate;
    _cancellationRequested = false;
    _progressReceived = false;
    // Set through the property system, not by assignment: for a MEMBER property, setProperty emits
    // the NOTIFY signal when the value changes, and a plain write to _downloadStarted would leave
    // the QML bindings as they were.
    setProperty("downloadStarted", false);
    _publicationViewModel = book;
    _onFinished = onFinished;

    _title = book->UpdateAvailable() ? "Publikation wird aktualisiert" : "Publikation wird geladen";
    if (book->Image().isNull())
        book->LoadImage();
    // The bindings read Title and Cover again on this signal, so _title and _publicationViewModel
    // have to be set before it.
    emit bookChanged();
    _prepareViewGO->SetActive(true);
    _progressViewGO->SetActive(false);
    _view->ViewModel()->Reset();

    // Disconnecting first keeps a second MakeUpdate during the opening from connecting twice,
    // which would ask for the size twice.
    disconnect(_panel, &Panel::showCompleted, this, &PublicationDownloadController::OnShowCompleted);
    connect(_panel, &Panel::showCompleted, this, &PublicationDownloadController::OnShowCompleted);
    _panel->Show();
}

void PublicationDownloadController::OnShowCompleted()
{
    // The connection serves for one opening only; the next MakeUpdate makes it again.
    disconnect(_panel, &Panel::showCompleted, this, &PublicationDownloadController::OnShowCompleted);
    // Held from here until Close: the device stays awake for the length of the download, and the
    // frame rate is set to 30.
    _customDeviceSettings.emplace();
    _customDeviceSettings->SetFrameRate(30);
    _customDeviceSettings->SetSleepTimeout(SleepTimeouts::NEVER_SLEEP);
    if (_cancellationRequested)
        Close(true);
    else
        AskForSize();
}

void PublicationDownloadController::AskForSize()
{
    setProperty("sizeKnown", false);
    // GetDownloadInfos can fail in two ways, by throwing at once or later through its error
    // callback. Both lead to the same handler, so the reader gets the same question with a retry.
    try {
        _updateController->GetDownloadInfos(
            BookFolder(), [this](const FileSyncWrapper::UpdateInfo& info) { OnDownloadInfosReceived(info); },
            [this](const std::exception_ptr& error) { OnGetDownloadInfosError(error); }, [this] { OnCanceled(); });
    } catch (...) {
        OnGetDownloadInfosError(std::current_exception());
    }
}

void PublicationDownloadController::OnDownloadInfosReceived(const FileSyncWrapper::UpdateInfo& info)
{
    if (_cancellationRequested)
        return;
    setProperty("sizeKnown", true);
    // The size is rounded up: 36,000,000 bytes are 34.3 MB and appear as "35 MB". It takes the
    // place of XX in the translated text, in bold.
    const QString size = "<b>" + Helpers::BytesToKBOrMBParser::GetBytesProgressAsText(info.DownloadSize) + "</b>";
    auto* popUp = Ask(Language::GetText("publicationDownloadInfo").replace("XX", size), Language::GetText("download"),
                      Language::GetText("notNow"));
    OnConfirm(popUp, this, [this] {
        if (_currentDownloadIsBookUpdate)
            Log::Info("Make special Tracking call for Book Updates!!!");
        StartDownload();
    });
    OnCancel(popUp, this, [this] { Close(true); });
}

// Runs after the reader's yes and again on each retry after a failed run. The size is not asked
// for again.
void PublicationDownloadController::StartDownload()
{
    // Cleared for each run, so that the first report of a retry moves the book back to DOWNLOADING
    // after OnUpdateError has marked it INVALID.
    _progressReceived = false;
    // From now on RequestCancel no longer closes the panel itself but leaves that to OnCanceled.
    setProperty("downloadStarted", true);
    // A retry waits for its first file as the first run did, rather than under the figures of the run that failed.
    _prepareViewGO->SetActive(true);
    _progressViewGO->SetActive(false);
    try {
        _updateController->MakeUpdate(
            BookFolder(), [this](const FileSyncWrapper::ProgressInfo& info) { OnUpdateProgress(info); },
            [this](const FileSyncWrapper::ProgressInfo&) { OnUpdateFinished(); },
            [this](const std::exception_ptr& error) { OnUpdateError(error); }, [this] { OnCanceled(); });
    } catch (...) {
        OnUpdateError(std::current_exception());
    }
}

void PublicationDownloadController::OnUpdateProgress(const FileSyncWrapper::ProgressInfo& info)
{
    // The exchange comes first in the condition, so only the first report of a run can change the
    // state. A report that arrives after RequestCancel has set INVALID does not turn it back once
    // an earlier one was received.
    if (!std::exchange(_progressReceived, true) && _publicationViewModel->ContentState() != DownloadState::DOWNLOADING)
        _publicationViewModel->SetContentState(DownloadState::DOWNLOADING);
    ShowProgress(*_view->ViewModel(), info, ProgressBars::FollowFileReports);
    // The views change places once per run, at the first report that tells of a file; after that
    // the progress view is active and the test fails.
    if (!_progressViewGO->IsActive() && ReportsAFile(info)) {
        _prepareViewGO->SetActive(false);
        _progressViewGO->SetActive(true);
    }
}

void PublicationDownloadController::OnUpdateFinished()
{
    ShowProgressFinished(*_view->ViewModel());
    // A local copy keeps the state change and the signal on the book that finished, even if a
    // listener causes the member to be replaced.
    const Book book = _publicationViewModel;
    book->SetContentState(DownloadState::DOWNLOADED);
    if (_currentDownloadIsBookUpdate) {
        Log::Info("Make special Tracking call for Book Updates!!!");
        emit bookUpdateFinished(book);
    } else {
        emit bookDownloadFinished(book);
    }
    // The panel is closed and the device settings are restored before the caller's callback runs.
    // An empty callback is skipped.
    Close(true);
    if (_onFinished)
        _onFinished();
}

void PublicationDownloadController::OnUpdateError(const std::exception_ptr& error)
{
    // A failure before the first report leaves the state alone: a book that was DOWNLOADED and
    // whose update never began stays DOWNLOADED.
    if (_publicationViewModel->ContentState() == DownloadState::DOWNLOADING)
        _publicationViewModel->SetContentState(DownloadState::INVALID);
    ShowFailure(error, [this] { StartDownload(); });
}

void PublicationDownloadController::OnGetDownloadInfosError(const std::exception_ptr& error)
{
    ShowFailure(error, [this] { AskForSize(); });
}

// Shared by both steps that can fail; retry is the step to repeat. The log gets the raw text of
// the failure, the reader a translated message chosen by its kind.
void PublicationDownloadController::ShowFailure(const std::exception_ptr& error, const std::function<void()>& retry)
{
    Log::Error("Download failed : " + VONK::Library::Web::DownloadError::MessageOf(error));
    auto* popUp = Ask(VONK::Library::Web::DownloadErrorMessage::GetFeedbackMessageFromException(error),
                      Language::GetText("retry"), Language::GetText("cancel"));
    OnConfirm(popUp, this, retry);
    OnCancel(popUp, this, [this] { Close(true); });
}

void PublicationDownloadController::RequestCancel()
{
    // The book is marked at once, without waiting for the cancellation to be confirmed.
    if (_publicationViewModel && _publicationViewModel->ContentState() == DownloadState::DOWNLOADING)
        _publicationViewModel->SetContentState(DownloadState::INVALID);
    // Further requests for the same run end here, so CancelUpdate is called once. MakeUpdate
    // clears the flag.
    if (std::exchange(_cancellationRequested, true))
        return;
    // Before the size has come there is nothing of the book's to stop, and a late answer is ignored.
    if (!_downloadStarted)
        Close(true);
    // Also called when the panel was just closed, because the question for the size may still be
    // running.
    Guarded([this] { _updateController->CancelUpdate(); });
}

// Can be called more than once for a run, for example by RequestCancel and then by OnCanceled.
void PublicationDownloadController::Close(bool animated)
{
    // The exchange empties the member as it hands out the settings, so a second Close does not
    // restore them again.
    if (_customDeviceSettings)
        std::exchange(_customDeviceSettings, std::nullopt)->ResetToFormerValues();
    // If the panel is closed while still opening, this keeps the size from being asked for
    // afterwards.
    disconnect(_panel, &Panel::showCompleted, this, &PublicationDownloadController::OnShowCompleted);
    if (_panel->IsOpen())
        _panel->Hide(animated);
}

void PublicationDownloadController::CheckForUpdate(const Book& book, FileSyncWrapper::OnChecked callback)
{
    // For each book one of two signals is listened to at a time: first that an update is
    // available, then that this state was left. A new check starts again with the first.
    // UniqueConnection keeps repeated checks from adding a second connection.
    disconnect(book.get(), &PublicationViewModel::updateAvailableStateLeftEvent, this,
               &PublicationDownloadController::OnUpdateAvailableStateLeft);
    connect(book.get(), &PublicationViewModel::updateAvailableEvent, this,
            &PublicationDownloadController::OnUpdateAvailable, Qt::UniqueConnection);
    Guarded([&] {
        _updateController->CheckForUpdate(IOConfig::GetPublicationServerFolder(book->Publication()->directory),
                                          std::move(callback));
    });
}

void PublicationDownloadController::OnUpdateAvailable(const Book& book)
{
    // Changes over to the other signal, so that the header is told once and then waits for the
    // state to end.
    disconnect(book.get(), &PublicationViewModel::updateAvailableEvent, this,
               &PublicationDownloadController::OnUpdateAvailable);
    connect(book.get(), &PublicationViewModel::updateAvailableStateLeftEvent, this,
            &PublicationDownloadController::OnUpdateAvailableStateLeft, Qt::UniqueConnection);
    _sideMenuUpdateAvailableIconPanel->Show(false);
    _mainHeaderView->SetPublicationUpdateAvailable(true);
}

void PublicationDownloadController::OnUpdateAvailableStateLeft(const Book& book)
{
    disconnect(book.get(), &PublicationViewModel::updateAvailableStateLeftEvent, this,
               &PublicationDownloadController::OnUpdateAvailableStateLeft);
    // The header must be told before it is asked: the icon in the side menu goes only when the
    // header reports no update any more.
    _mainHeaderView->SetPublicationUpdateAvailable(false);
    if (!_mainHeaderView->PublicationsUpdateAvailable())
        _sideMenuUpdateAvailableIconPanel->Hide(false);
}

void PublicationDownloadController::OnClickDeleteContent(const Book& book)
{
    // The question is the same for everything that can be deleted; its headline names the book.
    auto* popUp = Ask(Language::GetText("feedbackAskDelete"), "Ja", "Nein", book->Publication()->title);
    // The book is captured by value, as the answer comes after this method has returned. A no
    // needs no reaction, so OnCancel is not used.
    OnConfirm(popUp, this, [this, book] { DeleteContent(book); });
}

void PublicationDownloadController::DeleteContent(const Book& book)
{
    book->SetContentState(DownloadState::NOTHING_LOADED);
    FileSyncWrapper& wrapper = _updateController->Wrapper();
    wrapper.DeleteLocalBook(book->Publication()->directory);
    // The lambda captures nothing and takes the pointer as a parameter, because a coroutine keeps
    // its parameters in its own frame while captures would vanish with the temporary lambda. The
    // QPointer turns null if the wrapper is destroyed before the check begins. A failed check is
    // logged and does not undo the deletion.
    StartTask([](QPointer<FileSyncWrapper> sync) -> Routine {
        try {
            if (sync)
                co_await sync->CheckIntegrity();
        } catch (const std::exception& error) {
            Log::Warning(QString("The store's integrity check failed : ") + error.what());
        }
    }(&wrapper));
}

} // namespace OZEL::Controllers
