import QtQuick
import Ozel.Framework
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme

SceneObject {
    id: root

    objectName: "PopUp"
    placement: SceneObject.Fill

    FeedbackPopUpController { id: controller; backgroundBlockerPanel: blocker; popUpPanel: panel; feedbackPopUpView: view }
    FeedbackPopUpView { id: view; confirmButtonView: confirm.view; cancelButtonView: cancel.view }

    SceneObject {
        placement: SceneObject.Fill
        blocksPointer: true
        PanelFadeAlpha { id: blocker }

        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }

    SceneObject {
        placement: SceneObject.Center
        width: Math.min(root.width - 2 * Theme.section, Theme.dialogWidth)
        height: texts.height + buttons.height + Theme.section
        PanelScale { id: panel; closeScale: 0.9 }

        Rectangle { anchors.fill: parent; radius: Theme.section; color: Theme.surface }

        ScrollPage {
            id: texts
            width: parent.width
            height: Math.min(contentHeight, root.height - buttons.height - 3 * Theme.section)
            padding: Theme.section
            spacing: Theme.gap

            BookLabel { width: parent.width; visible: text !== ""; text: view.headline; color: view.highlightColor; font: Theme.title }
            BookLabel { objectName: "Message"; width: parent.width; visible: text !== ""; text: view.message }
        }

        // Side by side where both labels fit, else the main action on top.
        Item {
            id: buttons

            readonly property real half: (width - Theme.gap) / 2
            readonly property bool both: confirm.active && cancel.active
            readonly property bool sideBySide: both && Math.max(confirm.implicitWidth, cancel.implicitWidth) <= half

            x: Theme.section
            y: texts.height
            width: parent.width - 2 * x
            height: cancel.y + cancel.height

            PopUpButton {
                id: confirm
                objectName: "Confirm"
                anchors.right: parent.right
                width: buttons.sideBySide ? buttons.half : buttons.width
                view.textColor: Theme.inverseText
                onClicked: controller.Confirm()
            }
            PopUpButton {
                id: cancel
                objectName: "Cancel"
                y: buttons.both && !buttons.sideBySide ? confirm.height + Theme.gap : 0
                width: confirm.width
                view.textColor: Theme.text
                fill: 0.1
                onClicked: controller.Cancel()
            }
        }
    }
}
