/*
 * Opens context menus out of a pool and closes them again, the topmost first.
 */
#include "app/shell/contextmenu/ContextMenusController.h"

namespace VONK::Lumra {

ContextMenuView* ContextMenusController::ShowContextMenu(std::shared_ptr<ContextMenuViewModel> viewModel,
                                                         QPointF screenPosition)
{
    Init();
    ContextMenuController& menu = _contextMenuViews.Take(_contextMenuTemplate, _menusHolder);
    // The same pooled menu can pass here again, and a second connection would report each change
    // twice.
    connect(menu.View()->MenuPanel(), &Library::Navigation::Panel::isOpenChanged, this,
            &ContextMenusController::menuOpenedOrClosed, Qt::UniqueConnection);
    menu.Open(std::move(viewModel), screenPosition);
    return menu.View();
}

bool ContextMenusController::CloseCurrentContextMenu()
{
    ContextMenuController* menu = _contextMenuViews.TopmostOpen();
    if (menu)
        menu->Close();
    return menu != nullptr;
}

void ContextMenusController::OnScreenTurned()
{
    // The loop ends only because CloseAtOnce removes the menu from what TopmostOpen finds.
    while (ContextMenuController* menu = _contextMenuViews.TopmostOpen())
        menu->CloseAtOnce();
}

void ContextMenusController::Init()
{
    // Awake or the first ShowContextMenu may get here first; the holder is adopted once either
    // way.
    if (!std::exchange(_initiated, true))
        _contextMenuViews.Adopt(*_menusHolder);
}

} // namespace VONK::Lumra
