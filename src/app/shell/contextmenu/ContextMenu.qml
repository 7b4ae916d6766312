import QtQuick
import Ozel.Framework
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme

SceneObject {
    objectName: "ContextMenu"
    pivot: Qt.point(1, 1)
    anchorMin: Qt.point(0.5, 0.5)
    anchorMax: Qt.point(0.5, 0.5)
    width: rows.width
    height: rows.height + 2 * Theme.gap
    blocksPointer: true

    ContextMenuController { view: view; panel: panel }
    PanelScale { id: panel; closeScale: 0.8; overrideTweenTime: true; tweenTimeOverride: 0.15 }
    ContextMenuView {
        id: view
        buttonsHolder: rows
        contextMenuButtonTemplate: Pressable {
            onClicked: entry.OnItemClicked()

            ContextMenuButtonView { id: entry }

            Picture {
                id: icon
                objectName: "Icon"
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                visible: !sprite.isNull
                sprite: entry.icon
                color: entry.color
            }
            PlainLabel {
                x: icon.visible ? 52 : Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - Theme.margin
                text: entry.title
                color: entry.color
                maximumLineCount: 2
            }
        }
    }

    Shadow { radius: Theme.radius }
    Card { anchors.fill: parent }
    SceneObject {
        id: rows
        y: Theme.gap
        GridLayoutGroup { columns: 1; cellSize: Qt.size(200, Theme.touchTarget) }
    }
}
