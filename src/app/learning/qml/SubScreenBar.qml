import QtQuick
import Ozel.Theme

// The top of a sub-screen of the learning cards: a back arrow while there is a screen to go back to, and a heading.
Rectangle {
    id: root

    property alias title: heading.text
    property alias overline: over.text
    property bool backShown: false

    signal backClicked()

    width: parent ? parent.width : 0
    height: Math.max(Theme.barHeight, texts.height + 2 * Theme.gap)
    color: Theme.surface

    IconButton {
        id: back
        objectName: "BackButton"
        anchors { left: parent.left; leftMargin: Theme.tiny; verticalCenter: parent.verticalCenter }
        active: root.backShown
        icon: "arrow-left"
        onClicked: root.backClicked()
    }
    Column {
        id: texts
        anchors {
            left: root.backShown ? back.right : parent.left
            leftMargin: root.backShown ? Theme.tiny : Theme.margin
            right: parent.right
            rightMargin: Theme.margin
            verticalCenter: parent.verticalCenter
        }

        PlainLabel { id: over; width: parent.width; visible: text !== ""; color: Theme.secondaryText; font: Theme.caption; maximumLineCount: 1 }
        PlainLabel { id: heading; width: parent.width; font: Theme.title; maximumLineCount: 2 }
    }
    Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
}
