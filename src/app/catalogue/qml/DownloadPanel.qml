import QtQuick
import Ozel.Catalogue
import Ozel.Content
import Ozel.Framework
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme

// Covers the app while a book is downloaded: first while its size is asked for, then with the progress.
SceneObject {
    id: root

    readonly property alias controller: controller
    property alias updateController: controller.updateController
    property alias mainHeaderView: controller.mainHeaderView
    property alias sideMenuUpdateAvailableIconPanel: controller.sideMenuUpdateAvailableIconPanel

    objectName: "DownloadPanel"
    placement: SceneObject.Fill

    PublicationDownloadController {
        id: controller
        view: progress.view
        prepareView: preparing
        progressView: progress
        panel: panel
    }

    SceneObject {
        placement: SceneObject.Fill
        blocksPointer: true
        PanelFadeAlpha { id: panel }

        Rectangle { anchors.fill: parent; color: Theme.surface }

        SafeArea {
            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.wide, Theme.dialogWidth)
                spacing: Theme.section

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: height * 3 / 4
                    height: Math.min(root.height * 0.3, 320)

                    Shadow { radius: Theme.tiny }
                    Rectangle { anchors.fill: parent; radius: Theme.tiny; color: Theme.field }
                    Picture { anchors.fill: parent; sprite: controller.cover; fillMode: Picture.Crop; visible: !controller.cover.isNull }
                }
                PlainLabel {
                    objectName: "Title"
                    width: parent.width
                    text: controller.title
                    font: Theme.headline
                    color: Branding.selectedBookColor
                    horizontalAlignment: Text.AlignHCenter
                }

                SceneObject {
                    id: preparing
                    objectName: "Preparing"
                    width: parent.width
                    height: waiting.height

                    Column {
                        id: waiting
                        width: parent.width
                        spacing: Theme.margin

                        // Until the first file comes, however long the server takes.
                        Spinner {
                            objectName: "Spinner"
                            anchors.horizontalCenter: parent.horizontalCenter
                            active: preparing.active && (!controller.sizeKnown || controller.downloadStarted)
                            color: Branding.selectedBookColor
                        }
                        PlainLabel {
                            objectName: "Waiting"
                            width: parent.width
                            text: controller.downloadStarted ? Texts.downloadStarting
                                : controller.sizeKnown ? Texts.downloadReady : Texts.downloadPreparing
                            color: Theme.secondaryText
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
                DownloadProgress { id: progress; width: parent.width; accent: Branding.selectedBookColor }

                ActionButton {
                    objectName: "CancelDownload"
                    anchors.horizontalCenter: parent.horizontalCenter
                    kind: ActionButton.Outlined
                    accent: Branding.selectedBookColor
                    text: Texts.cancel
                    onClicked: controller.RequestCancel()
                }
            }
        }
    }
}
