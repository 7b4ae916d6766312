import QtQuick
import Ozel.Framework
import Ozel.Glossary
import Ozel.Platform
import Ozel.Theme
import Ozel.Widgets

// The sections of a glossary screen as one list, with two ranks of sticky titles and the topic bar.
SceneObject {
    id: root

    readonly property alias controller: list
    readonly property alias topicBar: bar

    objectName: "DefinitionsList"
    clip: true

    ScrollRect { id: scroll; content: content; horizontal: false }
    DefinitionsListController {
        id: list
        scrollRect: scroll
        rowPool: rows
        titlePool: titles
        stickyHeadline: stuckHeadline.view
        stickyTitle: stuckTitle.view
        scrollBarTopicsView: bar.view
        titleFont: Theme.strong
        descriptionFont: Theme.small
        lineHeight: Theme.lineHeight
        rowPadding: 12
        rowSpacing: 4
        textInset: 2 * Theme.margin + bar.width
        headlineHeight: Theme.touchTarget
        titleHeight: Theme.wide
        bottomPadding: 56 + 2 * Theme.section
    }

    SceneObject {
        id: content
        placement: SceneObject.Top

        SceneObject { placement: SceneObject.Fill; SimpleSceneObjectPool { id: rows; objectTemplate: DefinitionRow {} } }
        SceneObject { placement: SceneObject.Fill; SimpleSceneObjectPool { id: titles; objectTemplate: SectionTitle {} } }
    }

    SectionTitle { id: stuckTitle; objectName: "StuckTitle"; active: false }
    SectionTitle { id: stuckHeadline; objectName: "StuckHeadline"; active: false }
    ScrollIndicator { content: content; visible: !bar.active }

    TopicBar {
        id: bar
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: Theme.gap; bottomMargin: Theme.gap }
        active: list.hasRows
    }
}
