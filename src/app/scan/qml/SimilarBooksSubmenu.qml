import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Platform
import Ozel.Scan
import Ozel.Theme

// The books whose pages look like the one in view, over a blocker that closes it on a tap.
SceneObject {
    id: root

    readonly property alias controller: controller

    objectName: "SimilarBooks"
    placement: SceneObject.Fill

    SubmenuFoundDifferentBooksController {
        id: controller
        similarBookButtonsPool: buttons
        multiLanguageSimilarBooks: heading
        panel: panel
        backgroundBlockerPanel: blocker
    }

    SceneObject {
        objectName: "SimilarBooksBlocker"
        placement: SceneObject.Fill
        blocksPointer: true

        PanelFadeAlpha { id: blocker }
        Button { onClicked: controller.Close() }

        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }

    SceneObject {
        objectName: "SimilarBooksCard"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.wide, Theme.dialogWidth)
        height: column.height
        blocksPointer: true

        PanelFadeAlpha { id: panel }

        Card { anchors.fill: parent }
        Column {
            id: column
            width: parent.width

            Rectangle {
                width: parent.width
                height: title.height + 2 * Theme.margin
                radius: Theme.radius
                color: Branding.selectedBookOrSeriesColor

                SceneObject {
                    anchors { fill: parent; margins: Theme.margin }
                    MultiLanguageTextObject { id: heading; textId: "similarBooksFound" }
                    PlainLabel { id: title; width: parent.width; font: Theme.title; color: Theme.inverseText }
                }
            }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 2 * Theme.margin
                height: visible ? width * 0.4 : 0
                visible: !controller.previewImage.isNull
                sprite: controller.previewImage
            }
            SceneObject {
                width: parent.width
                height: rows.height

                SimpleSceneObjectPool { id: buttons; objectTemplate: SimilarBookButton { parent: rows; width: rows.width } }

                // The gaps between the rows are the lines between the books.
                Rectangle { anchors.fill: rows; color: Theme.divider; visible: rows.children.length > 1 }
                Column { id: rows; width: parent.width; spacing: 1 }
            }
        }
    }
}
