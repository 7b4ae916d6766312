import QtQuick
import Ozel.Media
import Ozel.Platform
import Ozel.Theme

SceneObject {
    id: root

    readonly property color highlightColor: view.highlightColor

    // Its player has appeared below it.
    signal controlsShown()

    implicitHeight: head.height + (controls.active ? controls.height + 12 : 0)

    ContentButtonView { id: view; mediaPlayerUIView: controls.item ? controls.item.view : null }
    ContentButtonController { id: controller; view: view }

    Pressable {
        id: head
        objectName: "EntryButton"
        width: parent.width
        height: Math.max(72, labels.height + Theme.section)
        radius: Theme.radius
        tint: view.highlightColor
        onClicked: controller.OnClick()

        Rectangle {
            id: badge
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touchTarget
            height: width
            radius: Theme.radius
            color: Qt.alpha(view.highlightColor, 0.12)

            Picture { anchors.centerIn: parent; width: 26; height: 26; sprite: view.typeIcon; color: view.highlightColor }
        }
        Column {
            id: labels
            anchors { left: badge.right; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: (outward.visible ? outward.x - Theme.gap : parent.width - Theme.margin) - x
            spacing: 2

            PlainLabel { width: parent.width; text: view.title; font: Theme.strong; maximumLineCount: 3 }
            PlainLabel {
                width: parent.width
                visible: !view.showsControls
                text: view.subtitle
                font: Theme.small
                color: Theme.secondaryText
                maximumLineCount: 3
            }
        }
        Icon {
            id: outward
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            visible: view.opensBrowser
            name: "open-in-new"
            size: 20
        }
    }

    // Only the one entry that plays pays for its controls.
    Loader {
        id: controls
        x: Theme.margin
        y: head.height
        width: parent.width - 2 * Theme.margin
        active: view.showsControls
        onLoaded: root.controlsShown()
        sourceComponent: AudioControls {
            color: root.highlightColor
            onPlayClicked: controller.OnPlayClick()
            onPauseClicked: controller.OnPauseClick()
        }
    }

    Divider {
        objectName: "BottomLine"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: Theme.margin; rightMargin: Theme.margin }
        visible: view.showsBottomLine
        color: Qt.alpha(view.highlightColor, 0.16)
    }
}
