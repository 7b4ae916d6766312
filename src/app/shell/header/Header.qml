import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme

// The title bar. In a book the row of book buttons hangs below it, over the top of the screens.
SceneObject {
    id: root

    required property BookScreens screens
    readonly property alias view: view
    readonly property alias bookButtonsView: bookButtons.view
    readonly property real bookButtonsHeight: bookButtons.height
    // Starts the update of the catalogue.
    readonly property alias updateButton: update.button

    // Set while a screen without a column of its own, as the help, lies below: the title then follows the leading
    // button, as over the catalogue.
    property bool overWholeWidth: false

    signal menuClicked()
    // The back arrow and the cross.
    signal backClicked()

    objectName: "Header"
    placement: SceneObject.Top
    height: Theme.barHeight
    blocksPointer: true

    MainHeaderView {
        id: view
        bookModeButtonsPanel: bookButtons.panel
        updateAvailableHintPanel: hintPanel
        updateAvailableButtonPanel: updatePanel
        menuButton: menu
        backButton: back
        closeButton: close
    }

    component BarButton: IconButton {
        x: Theme.tiny
        y: Theme.tiny
        iconColor: Theme.inverseText
    }

    // Reaches up behind the status bar, and out to the sides of the safe area.
    Rectangle { anchors.fill: parent; anchors.margins: -200; anchors.bottomMargin: 0; color: view.backgroundColor }

    BookButtons { id: bookButtons; y: root.height; width: root.width; screens: root.screens; color: view.backgroundColor }

    BarButton { id: menu; objectName: "MenuButton"; icon: "menu"; onClicked: root.menuClicked() }
    BarButton { id: back; objectName: "BackButton"; active: false; icon: "arrow-left"; onClicked: root.backClicked() }
    BarButton { id: close; objectName: "CloseButton"; active: false; icon: "close"; onClicked: root.backClicked() }

    SceneObject {
        objectName: "UpdateHint"
        x: 32
        y: 13
        width: 14
        height: 14
        PanelFadeAlpha { id: hintPanel }

        Rectangle { anchors.fill: parent; radius: 7; color: Theme.notice; border.width: 2; border.color: view.backgroundColor }
    }

    PlainLabel {
        objectName: "Title"
        // After the leading button, or over the column of the screen below where that starts further in.
        x: Math.max(60, view.overCatalogue || root.overWholeWidth ? 0 : (parent.width - Math.min(parent.width, Theme.readingWidth)) / 2)
        anchors.verticalCenter: parent.verticalCenter
        width: (update.active ? update.x - Theme.gap : parent.width - Theme.margin) - x
        text: view.title
        opacity: view.titleAlpha
        color: Theme.inverseText
        font: Theme.title
        wrapMode: Text.NoWrap
    }

    Pressable {
        id: update
        objectName: "UpdateButton"
        x: parent.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        width: badge.width
        height: badge.height
        hitMargin: Theme.gap
        radius: height / 2
        color: Theme.notice
        PanelFadeAlpha { id: updatePanel }

        UpdateBadge { id: badge; height: 32; color: "transparent" }
    }
}
