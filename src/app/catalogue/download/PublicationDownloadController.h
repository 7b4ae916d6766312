#pragma once

#include "app/catalogue/download/DownloadProgressView.h"
#include "app/catalogue/io/UpdateController.h"
#include "app/content/state/PublicationViewModel.h"
#include "app/shell/header/MainHeaderView.h"
#include "framework/build/CustomDeviceSettings.h"
#include "platform/ui/Sprite.h"

namespace OZEL::Controllers {

/// Downloads, updates and deletes one book at a time, in a panel that asks for the size first, shows the progress,
/// and offers a retry after a failure. It also asks the server whether a book has a newer version.
class PublicationDownloadController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Controllers::UpdateController* updateController MEMBER _updateController)
    Q_PROPERTY(OZEL::Views::DownloadProgressView* view MEMBER _view)
    Q_PROPERTY(Platform::SceneObject* prepareView MEMBER _prepareViewGO)
    Q_PROPERTY(Platform::SceneObject* progressView MEMBER _progressViewGO)
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(
        VONK::Library::Navigation::Panel* sideMenuUpdateAvailableIconPanel MEMBER _sideMenuUpdateAvailableIconPanel)
    Q_PROPERTY(OZEL::Views::MainHeaderView* mainHeaderView MEMBER _mainHeaderView)
    // The panel's title and the book's cover.
    Q_PROPERTY(QString title READ Title NOTIFY bookChanged)
    Q_PROPERTY(Platform::Sprite cover READ Cover NOTIFY bookChanged)
    /// The size of the download has come, and the reader is asked about it.
    Q_PROPERTY(bool sizeKnown MEMBER _sizeKnown NOTIFY sizeKnownChanged)
    /// The reader said yes to the size; the first progress report may still be on its way.
    Q_PROPERTY(bool downloadStarted MEMBER _downloadStarted NOTIFY downloadStartedChanged)

public:
    using Book = ViewModels::PublicationViewModelPtr;

    void MakeUpdate(const Book& book, const std::function<void()>& onFinished, bool isBookUpdate);
    void CheckForUpdate(const Book& book, IO::FileSyncWrapper::OnChecked callback);
    /// Stops the download; before the download has begun, it closes the panel.
    Q_INVOKABLE void RequestCancel();
    void Close(bool animated);
    /// Asks the reader, and on a yes deletes the book's folders.
    void OnClickDeleteContent(const Book& book);

    QString Title() const { return _title; }
    Platform::Sprite Cover() const;

signals:
    void bookChanged();
    void sizeKnownChanged();
    void downloadStartedChanged();
    /// For the usage reports.
    void bookDownloadFinished(const OZEL::ViewModels::PublicationViewModelPtr& book);
    void bookUpdateFinished(const OZEL::ViewModels::PublicationViewModelPtr& book);

private:
    void Awake() override;
    void OnShowCompleted();
    void AskForSize();
    void OnDownloadInfosReceived(const IO::FileSyncWrapper::UpdateInfo& info);
    void StartDownload();
    void OnUpdateProgress(const IO::FileSyncWrapper::ProgressInfo& info);
    void OnUpdateFinished();
    void OnUpdateError(const std::exception_ptr& error);
    void OnGetDownloadInfosError(const std::exception_ptr& error);
    void OnCanceled() { Close(true); }
    void ShowFailure(const std::exception_ptr& error, const std::function<void()>& retry);
    void OnUpdateAvailable(const Book& book);
    void OnUpdateAvailableStateLeft(const Book& book);
    void DeleteContent(const Book& book);
    QString BookFolder() const;

    QPointer<UpdateController> _updateController;
    QPointer<Views::DownloadProgressView> _view;
    QPointer<Platform::SceneObject> _prepareViewGO;
    QPointer<Platform::SceneObject> _progressViewGO;
    QPointer<VONK::Library::Navigation::Panel> _panel;
    QPointer<VONK::Library::Navigation::Panel> _sideMenuUpdateAvailableIconPanel;
    QPointer<Views::MainHeaderView> _mainHeaderView;

    std::function<void()> _onFinished;
    Book _publicationViewModel;
    bool _cancellationRequested = false;
    bool _progressReceived = false;
    bool _downloadStarted = false;
    std::optional<VONK::Utils::CustomDeviceSettings> _customDeviceSettings;
    bool _currentDownloadIsBookUpdate = false;
    QString _title;
    bool _sizeKnown = false;
};

} // namespace OZEL::Controllers
