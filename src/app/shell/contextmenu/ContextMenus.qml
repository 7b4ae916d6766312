import QtQuick
import Ozel.Platform
import Ozel.Shell

// The layer in which context menus open. A tap beside an open menu closes it, and does nothing else.
SceneObject {
    readonly property alias controller: controller

    objectName: "ContextMenus"
    placement: SceneObject.Fill

    ContextMenusController { id: controller; menusHolder: holder; contextMenuTemplate: ContextMenu {} }

    SceneObject {
        placement: SceneObject.Fill
        active: controller.isContextMenuOpen
        blocksPointer: true

        Button { onClicked: controller.CloseCurrentContextMenu() }
    }
    SceneObject { id: holder; placement: SceneObject.Fill; onWidthChanged: controller.OnScreenTurned() }
}
