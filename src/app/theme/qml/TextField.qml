import QtQuick
import Ozel.Theme

// One line of text, with an optional icon in front. C++ talks to `field`.
FieldFrame {
    id: root

    readonly property alias text: input.text
    property alias icon: symbol.name
    property alias maximumLength: input.maximumLength
    // Room for a button at the end.
    property real rightPadding: Theme.margin

    implicitHeight: Theme.touchTarget
    editor: input

    Icon { id: symbol; x: 12; anchors.verticalCenter: parent.verticalCenter }
    TextInput {
        id: input
        x: root.icon ? 44 : Theme.margin
        width: parent.width - x - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        color: Theme.text
        font: Theme.body
        selectionColor: Theme.accent
        activeFocusOnTab: true
    }
}
