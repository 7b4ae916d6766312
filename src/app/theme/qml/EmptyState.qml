import QtQuick
import Ozel.Theme

// What a list shows while it has nothing to list. Centre it in the list's area; further children go below the text.
Column {
    property alias icon: symbol.name
    property alias title: heading.text
    property alias text: explanation.text
    // Without the picture, where there is little room.
    property bool compact: false

    width: Math.min(parent.width - 2 * Theme.wide, Theme.dialogWidth)
    spacing: Theme.margin

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !parent.compact
        width: 96
        height: 96
        radius: 48
        color: Qt.alpha(Theme.accent, 0.1)

        Icon { id: symbol; anchors.centerIn: parent; size: 48; color: Theme.accent }
    }
    PlainLabel { id: heading; width: parent.width; visible: text !== ""; font: Theme.title; horizontalAlignment: Text.AlignHCenter }
    PlainLabel {
        id: explanation
        width: parent.width
        visible: text !== ""
        color: Theme.secondaryText
        lineHeight: Theme.lineHeight
        horizontalAlignment: Text.AlignHCenter
    }
}
