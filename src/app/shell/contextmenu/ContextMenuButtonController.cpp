/*
 * Turns the entries written in a scene into view models and opens them as a menu at the button.
 * The view of the open menu is remembered until its panel has finished hiding, which blocks a
 * second opening meanwhile.
 */
#include "app/shell/contextmenu/ContextMenuButtonController.h"

#include "app/shell/contextmenu/ContextMenusController.h"
#include "framework/registry/Container.h"
#include "platform/Log.h"

using namespace Platform;
using VONK::Library::Navigation::Panel;

namespace VONK::Lumra {

// Each call makes a new view model, whose click is passed on as this entry's own clicked signal.
std::shared_ptr<ContextMenuButtonViewModel> ContextMenuEntry::CreateViewModel() const
{
    auto entry = std::make_shared<ContextMenuButtonViewModel>();
    entry->SetIcon(_icon);
    entry->SetTitle(_title);
    entry->SetMultiLanguageTextId(_textId);
    connect(entry.get(), &ContextMenuButtonViewModel::buttonClickedEvent, this, &ContextMenuEntry::clicked);
    return entry;
}

std::shared_ptr<ContextMenuViewModel> ContextMenuButtonController::CreateViewModel() const
{
    ContextMenuViewModel::Entries entries;
    std::ranges::transform(_entries, std::back_inserter(entries), &ContextMenuEntry::CreateViewModel);

    auto menu = std::make_shared<ContextMenuViewModel>();
    menu->SetIconAndTextColor(_iconAndTextColor);
    menu->SetButtonViewModels(std::move(entries));
    return menu;
}

void ContextMenuButtonController::OnClick()
{
    auto* menus = Library::IoC::Container::Resolve<ContextMenusController>();
    if (!menus || (_contextMenuView && _contextMenuView->Object()->IsActive()))
        return;

    Guarded([&] {
        const QPointF point =
            _contextMenuRoot ? _contextMenuRoot->ScreenPosition() : Object()->ScreenCorners()[SceneObject::BottomRight];
        _contextMenuView = menus->ShowContextMenu(CreateViewModel(), point);
        // Single shot, because the menu is pooled: its next hiding may belong to another button.
        connect(_contextMenuView->MenuPanel(), &Panel::hideCompleted, this,
                &ContextMenuButtonController::OnContextMenuClosed, Qt::SingleShotConnection);
        emit contextMenuButtonEvent(this);
    });
}

void ContextMenuButtonController::OnContextMenuClosed()
{
    // Without this, the pooled view, once active for another button, would make OnClick here
    // refuse to open.
    _contextMenuView.clear();
}

} // namespace VONK::Lumra
