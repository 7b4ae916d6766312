#include "app/shell/contextmenu/ContextMenuController.h"

#include "platform/ui/Layout.h"

using namespace Platform;

namespace VONK::Lumra {

void ContextMenuController::Open(std::shared_ptr<ContextMenuViewModel> viewModel, QPointF screenPosition)
{
    // The menu is measured as it will be when it has opened.
    const QPointF closedScale = Object()->LocalScale();
    Object()->SetLocalScale(1);
    Object()->SetActive(true);
    _view->SetViewModel(std::move(viewModel));
    CalculatePositionOfContextMenu(screenPosition);
    Object()->SetLocalScale(closedScale);
    _panel->Show();
}

void ContextMenuController::CalculatePositionOfContextMenu(QPointF screenPosition)
{
    SceneObject& menu = *Object();
    RebuildLayoutNow(menu);
    menu.SetScreenPosition(screenPosition);
    if (const qreal bottom = menu.ScreenCorners()[SceneObject::BottomRight].y(); bottom < 0)
        menu.SetScreenPosition(screenPosition - QPointF(0, bottom));
}

} // namespace VONK::Lumra
