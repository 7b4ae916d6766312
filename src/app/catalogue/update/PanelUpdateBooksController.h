/*
 * Declares the panel side of a catalogue update: it sits between UpdateBooksController, which
 * decides on updates, and UpdateController, which performs them. A call to open stores everything
 * the run needs, and the private slots use it once the panel is visible.
 */
#pragma once

#include "app/catalogue/download/DownloadProgressView.h"
#include "app/catalogue/io/UpdateController.h"
#include "framework/panels/Panel.h"

namespace OZEL::Controllers {

/// The full-screen panel in which the catalogue is synchronised. The first filling and a repair show a wait; an update
/// that the reader asked for shows its progress.
class PanelUpdateBooksController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Controllers::UpdateController* updateController MEMBER _updateController)
    Q_PROPERTY(Platform::SceneObject* waitingView MEMBER _waitingViewGO)
    Q_PROPERTY(Platform::SceneObject* prepareView MEMBER _prepareViewGO)
    Q_PROPERTY(Platform::SceneObject* progressView MEMBER _progressViewGO)
    Q_PROPERTY(OZEL::Views::DownloadProgressView* downloadProgressView MEMBER _progressView)
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(QString title MEMBER _title NOTIFY titleChanged)

public:
    // Initial and Fix lead to the same waiting view, NewData to a progress view with its own
    // title. Undefined is the value before a first update.
    enum class UpdateType { Undefined, Initial, Fix, NewData };

    // Asks without opening the panel.
    void CheckForUpdate(const QStringList& folders, IO::FileSyncWrapper::OnChecked callback);
    // Returns before the update has begun. A further call replaces the callbacks and folders of
    // the one before.
    void OpenPanelAndMakeUpdate(const QStringList& folders, UpdateType type, bool openAnimated,
                                std::function<void()> onFinished, IO::FileSyncWrapper::OnError onError,
                                std::function<void(float)> onProgress);
    // Hides the panel and cancels a start that still waits for it to be shown; it does not stop an
    // update that is already running.
    void Close(bool animated);

signals:
    void titleChanged();

private:
    void OnPanelShown();
    void OnUpdateProgress(const IO::FileSyncWrapper::ProgressInfo& info);
    void OnUpdateFinished();

    QPointer<UpdateController> _updateController;
    QPointer<Platform::SceneObject> _waitingViewGO;
    QPointer<Platform::SceneObject> _prepareViewGO;
    QPointer<Platform::SceneObject> _progressViewGO;
    QPointer<Views::DownloadProgressView> _progressView;
    QPointer<VONK::Library::Navigation::Panel> _panel;
    QString _title;

    // Empty callbacks are allowed: each is tested before it is called.
    std::function<void()> _onFinished;
    IO::FileSyncWrapper::OnError _onError;
    std::function<void(float)> _onProgress;
    QStringList _updateFolderPaths;
};

} // namespace OZEL::Controllers
