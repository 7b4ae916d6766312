import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme
import Ozel.Widgets

// The tabs of an opened book.
SceneObject {
    id: root

    required property BookScreens screens
    readonly property alias view: view
    readonly property alias panel: panel
    property alias color: background.color

    readonly property int shown: scan.active + media.active + glossary.active + favorites.active + learning.active
    // On a wide screen the tabs keep to the reading column, under the title.
    readonly property real buttonWidth: Math.floor(Math.min(Math.min(width, Theme.readingWidth) / Math.max(shown, 1), 160))

    objectName: "BookButtons"
    height: Theme.barHeight
    blocksPointer: true

    PanelFadeAlpha { id: panel }
    ToggleGroup { id: group }
    MainHeaderBookModeButtonsView {
        id: view
        scanModeButtonToggle: scan.toggle
        mediaListButtonToggle: media.toggle
        definitionsButtonToggle: glossary.toggle
        defFavoritesButtonToggle: favorites.toggle
        learningCardsButtonToggle: learning.toggle
    }

    Rectangle { id: background; anchors.fill: parent; anchors.leftMargin: -200; anchors.rightMargin: -200 }

    Row {
        id: row

        // What the buttons share.
        readonly property alias group: group
        readonly property alias buttonWidth: root.buttonWidth
        readonly property NavigationController navigation: root.screens.navigation

        anchors.horizontalCenter: parent.horizontalCenter
        height: parent.height

        BookButton { id: scan; objectName: "ScanButton"; icon: "crop-free"; text: Texts.shellScan; screen: root.screens.scan }
        BookButton { id: media; objectName: "MediaButton"; icon: "play-circle-outline"; text: Texts.shellMedia; screen: root.screens.mediaList }
        BookButton { id: glossary; objectName: "GlossaryButton"; icon: "book-open-variant"; text: Texts.shellGlossary; screen: root.screens.definitions }
        BookButton { id: favorites; objectName: "FavoritesButton"; icon: "star-outline"; text: Texts.shellFavorites; screen: root.screens.favorites }
        BookButton { id: learning; objectName: "LearningButton"; icon: "cards-outline"; text: Texts.shellLearning; screen: root.screens.learningCards }
    }
}
