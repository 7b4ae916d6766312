#pragma once

#include "app/catalogue/update/PanelUpdateBooksController.h"

namespace OZEL::Controllers {

/// Keeps the catalogue in step with the server: it checks its folders, remembers a waiting update, runs an update in
/// its panel, and remembers across restarts whether the last one was interrupted.
class UpdateBooksController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Controllers::PanelUpdateBooksController* panelUpdateController MEMBER _panelUpdateController)
    /// In the order in which they are asked and synchronised.
    Q_PROPERTY(QStringList updateFolders MEMBER _updateFolders)

public:
    enum class UpdateState { Undefined, NoDataExisting, UpdateInvalid, UpdateValid };
    Q_ENUM(UpdateState)
    using UpdateType = PanelUpdateBooksController::UpdateType;

    static constexpr auto BOOKS_UPDATE_AVAILABLE_KEY = "BooksUpdateAvailable";
    static constexpr auto BOOKS_UPDATE_STATE_KEY = "BooksUpdateInvalid";

    /// Calls back only when an update is waiting.
    void CheckForUpdate(std::function<void()> onUpdateAvailable);
    void MakeUpdate(bool openAnimated, UpdateType updateType);

    UpdateState LastUpdateState();
    void SetUpdateState(UpdateState state);

    static bool BooksUpdateAvailable();
    static void SetBooksUpdateAvailable(bool available);

    bool IsMakingUpdate() const { return _isMakingUpdate; }
    void SetIsMakingUpdate(bool making) { _isMakingUpdate = making; }

signals:
    void updatedFinished();
    void updatedCanceled();

private:
    void OnUpdateProgress(float progress);
    void OnUpdateFinished();
    void OnUpdateError(const std::exception_ptr& error);

    UpdateState _lastUpdateState = UpdateState::Undefined;
    UpdateType _currentUpdateType = UpdateType::Undefined;
    QPointer<PanelUpdateBooksController> _panelUpdateController;
    QStringList _updateFolders;
    std::function<void()> _onUpdateAvailable;
    bool _isMakingUpdate = false;
};

} // namespace OZEL::Controllers
