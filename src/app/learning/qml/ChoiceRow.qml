import QtQuick
import Ozel.Theme

// A row to choose: its title, a line below it, and a chevron.
Pressable {
    id: root

    property alias title: heading.text
    property alias subtitle: detail.text
    property alias icon: symbol.name
    property bool bottomLine: true

    width: parent ? parent.width : 0
    height: Math.max(Theme.touchTarget + Theme.gap * 2, texts.height + 2 * Theme.margin)
    color: Theme.surface

    Icon {
        id: symbol
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        visible: name !== ""
        color: Theme.accent
    }
    Column {
        id: texts
        anchors {
            left: symbol.visible ? symbol.right : parent.left
            leftMargin: Theme.margin
            right: chevron.left
            rightMargin: Theme.gap
            verticalCenter: parent.verticalCenter
        }
        spacing: Theme.tiny

        PlainLabel { id: heading; width: parent.width; font: Theme.strong; maximumLineCount: 2 }
        PlainLabel {
            id: detail
            width: parent.width
            visible: text !== ""
            color: Theme.secondaryText
            font: Theme.small
            maximumLineCount: 2
        }
    }
    Icon {
        id: chevron
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        name: "chevron-right"
    }
    Divider {
        anchors { left: texts.left; right: parent.right; bottom: parent.bottom }
        visible: root.bottomLine
    }
}
