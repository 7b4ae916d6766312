import QtQuick
import Ozel.Platform
import Ozel.Scan
import Ozel.Theme

Pressable {
    id: root

    height: 72
    color: Theme.surface
    tint: Theme.accent
    onClicked: controller.OnButtonClicked()

    SimilarBookButtonView { id: view }
    SimilarBookButtonController { id: controller; view: view }

    Picture {
        id: cover
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        height: 56
        width: 40
        sprite: view.icon
    }
    PlainLabel {
        anchors { left: cover.right; leftMargin: Theme.margin; right: parent.right; rightMargin: Theme.margin }
        anchors.verticalCenter: parent.verticalCenter
        text: view.title
        font: Theme.strong
        maximumLineCount: 2
    }
}
