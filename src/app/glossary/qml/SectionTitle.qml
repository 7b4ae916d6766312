import QtQuick
import Ozel.Glossary
import Ozel.Platform
import Ozel.Theme

// The title of a section: a book's headline, or a letter or chapter in the book's colour.
SceneObject {
    id: root

    readonly property alias view: view

    objectName: "SectionTitle"
    placement: SceneObject.Top
    height: view.isHeadline ? Theme.touchTarget : Theme.wide

    DefinitionTopicListView { id: view }
    // Takes the taps that would otherwise reach a row beneath a stuck title.
    Button {}

    Rectangle { anchors.fill: parent; color: view.isHeadline ? Theme.surface : Theme.field }
    PlainLabel {
        anchors { left: parent.left; right: parent.right; margins: Theme.margin; rightMargin: Theme.margin + 28; verticalCenter: parent.verticalCenter }
        text: view.title
        font: view.isHeadline ? Theme.title : Theme.label
        color: view.isHeadline ? Theme.text : Qt.darker(view.highlightColor, 1.15)
        maximumLineCount: 1
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: view.highlightColor; visible: view.isHeadline }
}
