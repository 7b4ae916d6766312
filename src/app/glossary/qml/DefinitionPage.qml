import QtQuick
import Ozel.Framework
import Ozel.Glossary
import Ozel.Platform
import Ozel.Theme
import Ozel.Widgets

// One term on a page of its own: its explanation with cross-links, further links, the star and, for the reader's own
// terms, the pencil.
SceneObject {
    id: root

    objectName: "DefinitionPage"
    placement: SceneObject.Fill
    blocksPointer: true

    PanelFadeAlpha { id: panel }
    DefinitionScreenController { id: page; panel: panel; view: view }
    DefinitionScreenView { id: view }

    Rectangle { anchors.fill: parent; color: Theme.surface }

    Item {
        id: bar
        width: parent.width
        height: Theme.barHeight

        // On a wide screen the icons stand over the edges of the text below.
        Item {
            id: lane
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 2 * Theme.tiny, Theme.readingWidth + Theme.section)
            height: parent.height

            IconButton { objectName: "PageBack"; y: Theme.tiny; icon: "arrow-left"; onClicked: page.OnClickBack() }
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                IconButton {
                    objectName: "EditButton"
                    active: view.isUserDefined
                    icon: "pencil"
                    onClicked: page.OnClickEdit()
                }
                IconButton {
                    objectName: "FavoriteToggle"
                    icon: view.isFavorite ? "star" : "star-outline"
                    iconColor: view.isFavorite ? Theme.accent : Theme.secondaryText
                    onClicked: page.OnToggleFavoriteState(!view.isFavorite)
                }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    ScrollPage {
        anchors { fill: parent; topMargin: bar.height }
        spacing: Theme.margin

        RichLabel { objectName: "PageTitle"; width: parent.width; text: view.title; font: Theme.headline; color: Theme.text }
        SceneObject {
            width: parent.width
            height: description.height

            RichLabel {
                id: description
                objectName: "PageDescription"
                width: parent.width
                text: view.description
                font: Theme.body
                lineHeight: Theme.lineHeight
                color: Theme.text
                linkColor: Theme.brand
            }
            RichTextLinkHandler { richTextLabel: description; onLinkClickedEvent: (id) => page.OnClickLink(id) }
        }
        Column {
            objectName: "FurtherLinks"
            width: parent.width
            spacing: Theme.gap
            visible: view.links.length > 0

            Divider { width: parent.width }
            PlainLabel { text: "Siehe auch"; font: Theme.label; color: Theme.secondaryText }
            Repeater {
                model: view.links
                SceneObject {
                    required property string modelData
                    width: parent.width
                    height: Math.max(Theme.touchTarget, link.height)

                    RichLabel {
                        id: link
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        text: parent.modelData
                        font: Theme.body
                        color: Theme.text
                        linkColor: Theme.brand
                    }
                    RichTextLinkHandler { richTextLabel: link; onLinkClickedEvent: (id) => page.OnClickLink(id) }
                }
            }
        }
    }
}
