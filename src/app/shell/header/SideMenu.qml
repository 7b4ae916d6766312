import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme

// Slides in from the left, below the header.
SceneObject {
    id: root

    property alias headerView: controller.mainHeaderView
    required property NavigationController navigation
    property NavigationScreen catalogueScreen
    required property NavigationScreen downloadScreen
    required property NavigationScreen aboutAppScreen
    required property NavigationScreen aboutUsScreen
    required property NavigationScreen dataProtectionScreen
    readonly property alias controller: controller
    // Marks the way to the catalogue while an update of it or of the opened book is waiting.
    readonly property alias updateHintPanel: hintPanel

    signal helpClicked()

    objectName: "SideMenu"
    placement: SceneObject.Fill
    blocksPointer: true

    SideMenuController { id: controller; panel: panel }
    PanelContainer { id: panel; subPanels: [scrimPanel, drawerPanel] }

    component Entry: Pressable {
        property alias icon: symbol.name
        property alias text: label.text

        x: Theme.gap
        width: parent.width - 2 * x
        height: Theme.barHeight
        radius: Theme.radius

        Icon { id: symbol; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; color: Theme.accent }
        PlainLabel { id: label; x: 52; anchors.verticalCenter: parent.verticalCenter; font: Theme.strong }
    }

    // The screen opens first, so that the closing menu finds the header as the screen wants it.
    component ScreenEntry: Entry {
        property alias screen: command.targetScreen
        property alias asRoot: command.setAsRootScreen

        onClicked: { command.NavigateTo(); parent.menu.CloseSideMenu() }

        NavigationCommandMB { id: command; navigationController: object.parent.navigation }
    }

    SceneObject {
        objectName: "Scrim"
        placement: SceneObject.Fill
        PanelFadeAlpha { id: scrimPanel }
        Button { onClicked: controller.CloseSideMenu() }

        Rectangle { anchors.fill: parent; anchors.margins: -200; anchors.topMargin: 0; color: Theme.scrim }
    }

    SceneObject {
        placement: SceneObject.Left
        width: 304
        blocksPointer: true
        PanelMoveInOut { id: drawerPanel; movementMode: PanelMoveInOut.LeftBorder; closeAlpha: 1 }

        Rectangle { anchors.fill: parent; anchors.leftMargin: -200; anchors.bottomMargin: -200; color: Theme.surface }

        // A turned phone is too low for all the entries: they scroll.
        ScrollPage {
            id: scroll
            anchors.fill: parent
            padding: 0
            spacing: 0
            maximumWidth: Infinity

            Column {
                id: entries

                readonly property alias menu: controller
                readonly property alias navigation: root.navigation

                topPadding: Theme.gap
                width: parent.width

                ScreenEntry {
                    objectName: "CatalogueEntry"
                    icon: "book-multiple"
                    text: Texts.shellCatalogue
                    screen: root.catalogueScreen
                    asRoot: true

                    SceneObject {
                        objectName: "UpdateHint"
                        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        width: badge.width
                        height: badge.height
                        PanelFadeAlpha { id: hintPanel }

                        UpdateBadge { id: badge }
                    }
                }
                Item {
                    width: parent.width
                    height: 17

                    Divider { x: Theme.margin; y: Theme.gap; width: parent.width - 2 * x }
                }
                Entry { objectName: "HelpEntry"; icon: "help-circle-outline"; text: Texts.shellHelp; onClicked: { root.helpClicked(); controller.CloseSideMenu() } }
                ScreenEntry { objectName: "DownloadEntry"; icon: "download"; text: Texts.shellDownloads; screen: root.downloadScreen }
                ScreenEntry { objectName: "AboutAppEntry"; icon: "information-outline"; text: Texts.shellAboutApp; screen: root.aboutAppScreen }
                ScreenEntry { objectName: "AboutUsEntry"; icon: "account-multiple-outline"; text: Texts.shellAboutUs; screen: root.aboutUsScreen }
                ScreenEntry { objectName: "DataProtectionEntry"; icon: "shield-outline"; text: Texts.shellDataProtection; screen: root.dataProtectionScreen }
            }
        }

        AppSignature { x: Theme.margin; y: parent.height - height - Theme.section; visible: y > scroll.contentHeight }
    }
}
