import QtQuick
import Ozel.Catalogue
import Ozel.Content
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme

// One book of the catalogue: its cover, its title, and what can be done with it.
SceneObject {
    id: root

    readonly property alias view: view

    objectName: "Cover_" + view.directory
    implicitHeight: column.height + Theme.gap

    PublicationCoverButtonView { id: view }
    PublicationButton { id: book; view: view }

    Column {
        id: column
        width: parent.width
        spacing: Theme.gap

        Pressable {
            objectName: "CoverPicture"
            width: parent.width
            height: Math.round(width * 4 / 3)
            radius: Theme.tiny
            color: view.cover.isNull ? Branding.basicAppColor : Theme.surface
            interactable: view.showShown || view.loadShown || view.continueShown
            onClicked: view.showShown ? book.OnClickShowContent() : book.OnClickDownloadContent()

            Rectangle { anchors.fill: parent; anchors.margins: -1; radius: Theme.tiny + 1; color: Theme.divider }
            Rectangle { anchors.fill: parent; radius: Theme.tiny; color: Theme.field; visible: view.cover.isNull }
            Picture { anchors.fill: parent; visible: !view.cover.isNull; sprite: view.cover; fillMode: Picture.Crop }
            Icon { anchors.centerIn: parent; visible: view.cover.isNull; name: "book-open-page-variant"; size: 48 }
        }

        // Room for two lines of each, so that the buttons of a line of covers stand level.
        Column {
            width: parent.width
            height: 88
            spacing: Theme.tiny

            PlainLabel { objectName: "Title"; width: parent.width; text: view.title; font: Theme.strong; maximumLineCount: 2 }
            PlainLabel { width: parent.width; text: view.shortInfo; font: Theme.small; color: Theme.secondaryText; maximumLineCount: 2 }
        }

        PlainLabel {
            objectName: "Announced"
            width: parent.width
            // Where the other books have their button.
            height: Theme.touchTarget
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            visible: !view.loadShown && !view.continueShown && !view.showShown && !view.contextMenuShown
            text: Texts.catalogueAnnounced
            font: Theme.label
            color: Theme.secondaryText
        }

        Item {
            width: parent.width
            height: Theme.touchTarget
            visible: view.loadShown || view.continueShown || view.showShown || view.contextMenuShown

            ActionButton {
                id: main
                objectName: view.loadShown ? "Load" : view.continueShown ? "Continue" : "Show"
                width: parent.width - (update.active ? update.width : 0) - (menu.active ? menu.width : 0)
                active: view.loadShown || view.continueShown || view.showShown
                accent: view.color
                kind: view.showShown ? ActionButton.Filled : ActionButton.Outlined
                text: view.loadShown ? Texts.catalogueLoad : view.continueShown ? Texts.catalogueContinue : Texts.catalogueOpen
                onClicked: view.showShown ? book.OnClickShowContent() : book.OnClickDownloadContent()
            }
            IconButton {
                id: update
                objectName: "Update"
                x: main.active ? main.width : 0
                active: view.updateShown
                icon: "refresh"
                iconColor: Theme.text
                color: Qt.alpha(Theme.notice, 0.5)
                onClicked: book.OnClickDownloadContent()
            }
            IconButton {
                id: menu
                objectName: "Menu"
                x: parent.width - width
                active: view.contextMenuShown
                icon: "dots-vertical"
                iconColor: Theme.secondaryText
                onClicked: contextMenu.OnClick()

                ContextMenuButtonController {
                    id: contextMenu
                    iconAndTextColor: Theme.text
                    ContextMenuEntry { icon: Icons.Sprite("delete"); textId: "Delete"; title: "Löschen"; onClicked: book.OnClickDelete() }
                }
            }
        }
    }
}
