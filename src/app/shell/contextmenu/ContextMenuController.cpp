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
    // It opens to the left of its button, so a button near the left edge would push it off the screen.
    const auto corners = menu.ScreenCorners();
    const QPointF intoScreen(std::max(0.0, -corners[SceneObject::BottomLeft].x()),
                             std::max(0.0, -corners[SceneObject::BottomRight].y()));
    menu.SetScreenPosition(screenPosition + intoScreen);
}

} // namespace VONK::Lumra
