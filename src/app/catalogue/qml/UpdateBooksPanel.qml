import QtQuick
import Ozel.Catalogue
import Ozel.Content
import Ozel.Framework
import Ozel.Platform
import Ozel.Theme

// Covers the app while the list of books is synchronised.
SceneObject {
    id: root

    readonly property alias controller: controller
    property alias updateController: panelController.updateController

    objectName: "UpdateBooks"
    placement: SceneObject.Fill

    UpdateBooksController { id: controller; panelUpdateController: panelController; updateFolders: ["meta"] }
    PanelUpdateBooksController {
        id: panelController
        waitingView: waiting
        prepareView: preparing
        progressView: progress
        downloadProgressView: progress.view
        panel: panel
    }

    SceneObject {
        objectName: "UpdateBooksPanel"
        placement: SceneObject.Fill
        blocksPointer: true
        PanelFadeAlpha { id: panel }

        Rectangle { anchors.fill: parent; color: Branding.basicAppColor }

        SafeArea {
            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.wide, Theme.dialogWidth)
                spacing: Theme.section

                Logo { anchors.horizontalCenter: parent.horizontalCenter; color: Qt.alpha(Theme.inverseText, 0.12) }
                PlainLabel {
                    objectName: "Title"
                    width: parent.width
                    text: panelController.title
                    color: Theme.inverseText
                    font: Theme.headline
                    horizontalAlignment: Text.AlignHCenter
                }

                SceneObject {
                    id: waiting
                    objectName: "Waiting"
                    width: parent.width
                    height: 80

                    Spinner { anchors.centerIn: parent; active: waiting.active; color: Theme.inverseText }
                }
                SceneObject {
                    id: preparing
                    objectName: "Preparing"
                    width: parent.width
                    height: 80

                    Spinner { anchors.centerIn: parent; active: preparing.active; color: Theme.inverseText }
                }
                DownloadProgress { id: progress; width: parent.width; accent: Theme.notice; textColor: Theme.inverseText }
            }
        }
    }
}
