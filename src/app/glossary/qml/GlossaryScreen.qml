import QtQuick
import Ozel.Framework
import Ozel.Glossary
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme
import Ozel.Widgets

// What the glossary and the favourites screen share: the switch between their two lists, the search, the list, the
// button for a new own term and the stack of term pages. Each gives it its view.
ScreenPage {
    id: root

    readonly property alias controller: controller
    property string leftText
    property string rightText
    property string emptyIcon
    property string emptyTitle
    property string emptyText
    property string searchEmptyText: "Kein Begriff passt zu deiner Suche. Prüfe, wie du das Wort geschrieben hast, oder versuche ein anderes."

    color: Theme.surface

    DefinitionsScreenController {
        id: controller
        panel: root.panel
        buttonSliderSwitch: slide.control
        definitionScreenContainer: stack
        definitionScreenContainerPanel: stackPanel
        definitionsListScreenContent: listContent
        definitionsListController: list.controller
        searchInputField: search.field
    }

    SceneObject {
        id: listContent
        objectName: "ListContent"
        placement: SceneObject.Fill

        // On a wide screen the list keeps a reading width, centred; on a short one the switch and the search share
        // a line, so that the rows keep room.
        readonly property real columnWidth: Math.min(width, Theme.readingWidth + 2 * Theme.margin + list.topicBar.width)
        readonly property real columnX: (width - columnWidth) / 2
        readonly property bool oneBar: height < 440 && columnWidth >= 560

        Item {
            id: choice
            x: listContent.columnX
            width: listContent.oneBar ? switchRow.width + 2 * Theme.margin : listContent.columnWidth
            height: Theme.barHeight

            Row {
                id: switchRow
                anchors.centerIn: parent
                spacing: Theme.margin

                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.leftText
                    font: Theme.strong
                    color: controller.lastUsedCollectionNumber === 1 ? Theme.text : Theme.secondaryText
                }
                SlideSwitch { id: slide; objectName: "ListSwitch"; anchors.verticalCenter: parent.verticalCenter }
                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.rightText
                    font: Theme.strong
                    color: controller.lastUsedCollectionNumber === 2 ? Theme.text : Theme.secondaryText
                }
            }
        }

        TextField {
            id: search
            objectName: "SearchField"
            x: listContent.oneBar ? choice.x + choice.width : listContent.columnX + Theme.margin
            y: listContent.oneBar ? (Theme.barHeight - height) / 2 : Theme.barHeight
            width: listContent.oneBar ? listContent.columnX + listContent.columnWidth - x - Theme.margin
                                      : listContent.columnWidth - 2 * Theme.margin
            icon: "magnify"
            placeholder: "Suchen"
            color: Theme.background
        }

        DefinitionsList {
            id: list
            x: listContent.columnX
            width: listContent.columnWidth
            anchors { top: listContent.oneBar ? choice.bottom : search.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        }

        EmptyState {
            anchors.centerIn: list
            // Where the list is short, the text alone.
            compact: list.height < 280
            visible: !list.controller.hasRows
            icon: search.text !== "" ? "magnify" : root.emptyIcon
            title: search.text !== "" ? "" : root.emptyTitle
            text: search.text !== "" ? root.searchEmptyText : root.emptyText
        }

        Pressable {
            id: add
            objectName: "AddDefinitionButton"
            anchors { right: list.right; bottom: parent.bottom; margins: Theme.section; rightMargin: Theme.section + list.topicBar.width }
            width: 56
            height: 56
            radius: 28
            color: Theme.accent
            onClicked: adder.OnClick()

            AddDefinitionButton { id: adder }
            Shadow { anchors.fill: parent; z: -1; radius: 28 }
            Icon { anchors.centerIn: parent; name: "plus"; color: Theme.inverseText }
        }
    }

    // For developers: a page of a made-up term. It is gone in RELEASE.
    Pressable {
        objectName: "DummyDefinitionButton"
        // Beside the switch at the end of the column, where it covers no row.
        x: listContent.columnX + listContent.columnWidth - width - Theme.gap
        y: (Theme.barHeight - height) / 2
        width: Theme.touchTarget
        height: Theme.touchTarget
        radius: Theme.touchTarget / 2
        tint: Theme.accent
        onClicked: dummy.OpenDefintion()

        OpenDummyDefinitionScreen { id: dummy; definitionScreenController: stack }
        Icon { anchors.centerIn: parent; name: "flask-outline"; color: Theme.secondaryText }
    }

    SceneObject {
        objectName: "DefinitionPages"
        placement: SceneObject.Fill

        PanelFadeAlpha { id: stackPanel }
        DefinitionScreenContainer { id: stack; subPanelsPool: pages }
        SimpleSceneObjectPool { id: pages; objectTemplate: DefinitionPage {} }
    }
}
