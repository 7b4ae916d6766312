import QtQuick
import Ozel.Theme

// The top of a sub-screen of the learning cards: a back arrow while there is a screen to go back to, and a heading.
Rectangle {
    id: root

    property alias title: heading.text
    property alias overline: over.text
    property bool backShown: false

    // Where the column of the screen below begins; on a wide screen the heading starts there, with the arrow before it.
    readonly property real columnLeft: Math.max(Theme.margin, (width - Theme.readingWidth) / 2)
    readonly property bool arrowBeforeColumn: columnLeft >= Theme.touchTarget + Theme.margin

    signal backClicked()

    width: parent ? parent.width : 0
    height: Math.max(Theme.barHeight, texts.height + 2 * Theme.gap)
    color: Theme.surface

    IconButton {
        id: back
        objectName: "BackButton"
        x: root.arrowBeforeColumn ? root.columnLeft - width - Theme.gap : Theme.tiny
        anchors.verticalCenter: parent.verticalCenter
        active: root.backShown
        icon: "arrow-left"
        onClicked: root.backClicked()
    }
    Column {
        id: texts
        anchors {
            left: parent.left
            leftMargin: root.backShown && !root.arrowBeforeColumn ? back.x + back.width + Theme.tiny : root.columnLeft
            right: parent.right
            rightMargin: root.columnLeft
            verticalCenter: parent.verticalCenter
        }

        PlainLabel { id: over; width: parent.width; visible: text !== ""; color: Theme.secondaryText; font: Theme.caption; maximumLineCount: 1 }
        PlainLabel { id: heading; width: parent.width; font: Theme.title; maximumLineCount: 2 }
    }
    Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
}
