import QtQuick
import Ozel.AR
import Ozel.Content
import Ozel.Framework
import Ozel.Media
import Ozel.Platform
import Ozel.Scan
import Ozel.Theme

// The camera screen of a book. The camera picture, with the AR objects on the pages, is the `camera` beneath this
// screen, which is see-through where it shows nothing, so that taps reach those objects.
SceneObject {
    id: root

    required property ARView camera
    property FullScreenVideoPlayerController fullScreenVideoPlayer
    readonly property alias screen: screen
    readonly property alias panel: panel
    readonly property alias controller: controller
    // Room left free above it, for the header's book buttons.
    property real topInset

    objectName: "ScanScreen"
    placement: SceneObject.Fill
    sizeDelta: Qt.size(0, -topInset)
    anchoredPosition: Qt.point(0, -topInset / 2)

    NavigationScreen { id: screen; closePanelOnNavigateFrom: true }
    PanelFadeAlpha { id: panel }
    ARScreenView {}
    ScanScreenController {
        id: controller
        arController: root.camera.controller
        arObjects: root.camera
        navigationScreen: screen
        scanScreenPanel: panel
        howToScanAnimationPanel: help.panel
        errorPanel: errorPanel
        loadingPanel: loadingPanel
        loadDataSetProgressGO: progress
        submenuMediaListController: submenu.controller
        fullScreenVideoPlayerCtrl: root.fullScreenVideoPlayer
        arContentRootTemplate: ArRoot {}
        arVideoObjectTemplate: ArVideo {}
        arWebLinkTemplate: ArWebLink {}
    }

    ScanHelp { id: help }

    MediaSubmenu { id: submenu }

    SimilarBooksSubmenu {}

    SceneObject {
        id: progress
        objectName: "LoadingProgress"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
        width: progressLabel.width + 2 * Theme.margin
        height: progressLabel.height + Theme.gap
        active: false

        Rectangle { anchors.fill: parent; radius: height / 2; color: "#CC101820" }
        PlainLabel {
            id: progressLabel
            anchors.centerIn: parent
            text: controller.loadDataSetProgressText
            font: Theme.caption
            color: Theme.inverseText
        }
    }

    // What the engine saw last, for developers.
    SceneObject {
        objectName: "ScanResult"
        anchors { bottom: parent.bottom; left: parent.left; margins: Theme.gap }
        width: resultLabel.width
        height: resultLabel.height

        EnableForDevelopment {}

        PlainLabel { id: resultLabel; text: controller.scanResultText; font: Theme.caption; color: Theme.inverseText; style: Text.Outline }
    }

    SceneObject {
        objectName: "ScanLoading"
        placement: SceneObject.Fill
        blocksPointer: true

        PanelFadeAlpha { id: loadingPanel }

        Rectangle { anchors.fill: parent; color: Theme.text }
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.wide
            spacing: Theme.margin

            Spinner { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.inverseText }
            PlainLabel {
                width: parent.width
                text: Texts.scanStartingCamera
                color: Theme.inverseText
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    SceneObject {
        objectName: "ScanError"
        placement: SceneObject.Fill
        blocksPointer: true

        PanelFadeAlpha { id: errorPanel }

        Rectangle { anchors.fill: parent; color: Theme.background }
        EmptyState {
            anchors.centerIn: parent
            icon: controller.pagesUnrecognisable ? "book-open-variant" : "camera-off"
            title: controller.pagesUnrecognisable ? Texts.pagesNotRecognisableTitle : Texts.scanErrorTitle
            text: controller.errorText
        }
    }
}
