#pragma once

#include "app/shell/OverlayPool.h"
#include "app/shell/contextmenu/ContextMenuController.h"

namespace VONK::Lumra {

/// Shows every context menu of the app. It is in the registry.
class ContextMenusController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::SceneObject* menusHolder MEMBER _menusHolder)
    Q_PROPERTY(QQmlComponent* contextMenuTemplate MEMBER _contextMenuTemplate)
    Q_PROPERTY(bool isContextMenuOpen READ IsContextMenuOpen NOTIFY menuOpenedOrClosed)

public:
    ContextMenuView* ShowContextMenu(std::shared_ptr<ContextMenuViewModel> viewModel, QPointF screenPosition);

    bool IsContextMenuOpen() const { return _contextMenuViews.TopmostOpen() != nullptr; }
    /// False when none is open.
    Q_INVOKABLE bool CloseCurrentContextMenu();
    /// A turned screen moves the buttons away from their menus, so the menus go.
    Q_INVOKABLE void OnScreenTurned();

signals:
    void menuOpenedOrClosed();

private:
    void Awake() override { Init(); }
    void Init();

    QPointer<Platform::SceneObject> _menusHolder;
    QPointer<QQmlComponent> _contextMenuTemplate;
    OZEL::UI::OverlayPool<ContextMenuController> _contextMenuViews;
    bool _initiated = false;
};

} // namespace VONK::Lumra
