import QtQuick
import Ozel.Platform
import Ozel.Theme

// The title of something that fills a dark screen, and the button that closes it.
SceneObject {
    id: root

    property alias title: label.text

    signal closeClicked()

    implicitHeight: Theme.barHeight

    Rectangle { anchors.fill: parent; color: Theme.controlScrim }
    IconButton {
        id: close
        objectName: "CloseButton"
        x: Theme.tiny
        anchors.verticalCenter: parent.verticalCenter
        icon: "close"
        iconColor: Theme.inverseText
        onClicked: root.closeClicked()
    }
    PlainLabel {
        id: label
        objectName: "Title"
        anchors { left: close.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.margin }
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.title
        color: Theme.inverseText
        maximumLineCount: 2
    }
}
