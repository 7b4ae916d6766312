import QtQuick
import Ozel.Theme

// A field with its label above it, or beside it where the screen is short, so that the form below keeps its room.
Item {
    id: root

    property alias label: label.text
    property bool beside
    readonly property real labelWidth: 112
    default property alias field: slot.data

    width: parent.width
    height: beside ? Math.max(label.height, slot.height) : slot.y + slot.height

    PlainLabel {
        id: label
        width: root.beside ? root.labelWidth : root.width
        // In line with the first line of the field.
        y: root.beside ? (Theme.touchTarget - height) / 2 : 0
        visible: text !== ""
        font: Theme.label
        color: Theme.secondaryText
    }
    Item {
        id: slot
        x: root.beside ? root.labelWidth + Theme.margin : 0
        y: root.beside || root.label === "" ? 0 : label.height + Theme.gap
        width: root.width - x
        height: childrenRect.height
    }
}
