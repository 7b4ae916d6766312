import QtQuick
import Ozel.Content
import Ozel.Theme

Rectangle {
    width: content.width + 20
    height: 28
    radius: height / 2
    color: Theme.notice

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.tiny

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "refresh"; size: 18; color: Theme.text }
        PlainLabel { anchors.verticalCenter: parent.verticalCenter; text: Texts.shellUpdate; font: Theme.label }
    }
}
