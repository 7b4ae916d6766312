import QtQuick
import Ozel.Platform
import Ozel.Theme

// What TextField and TextArea share.
SceneObject {
    id: root

    readonly property alias field: field
    required property Item editor
    property string placeholder
    property alias color: frame.color

    InputField { id: field; editor: root.editor }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surface
        border.width: root.editor.activeFocus ? 2 : 1
        border.color: root.editor.activeFocus ? Theme.accent : Theme.outline
    }
    PlainLabel {
        x: root.editor.x
        y: (Theme.touchTarget - height) / 2
        width: root.editor.width
        visible: root.editor.text === "" && root.editor.preeditText === ""
        text: root.placeholder
        color: Theme.secondaryText
        maximumLineCount: 1
    }
}
