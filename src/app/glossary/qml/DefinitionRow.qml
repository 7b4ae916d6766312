import QtQuick
import Ozel.Glossary
import Ozel.Platform
import Ozel.Theme

// One term of a list: its title over its description. The list sets its place and height.
Pressable {
    id: root

    // What the list measures the row by.
    readonly property real padding: 12
    readonly property real spacing: 4
    readonly property real textInset: 2 * Theme.margin + 28

    objectName: "DefinitionRow"
    placement: SceneObject.Top
    color: Theme.surface
    onClicked: row.OnClick()

    DefinitionButtonView { id: row; definitionView: term }
    DefinitionView { id: term }

    RichLabel {
        id: title
        x: Theme.margin
        y: root.padding
        width: root.width - root.textInset
        text: term.title
        font: Theme.strong
        lineHeight: Theme.lineHeight
        color: row.isUserDefined ? row.highlightColor : Theme.text
    }
    RichLabel {
        x: Theme.margin
        y: title.y + title.height + root.spacing
        width: title.width
        text: term.description
        font: Theme.small
        lineHeight: Theme.lineHeight
        color: Theme.secondaryText
    }
    Rectangle {
        x: Theme.margin
        anchors.bottom: parent.bottom
        width: parent.width - x
        height: 1
        color: Theme.divider
        visible: row.showsBottomLine
    }
}
