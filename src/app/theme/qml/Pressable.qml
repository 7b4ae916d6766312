import QtQuick
import Ozel.Platform
import Ozel.Theme

// An area that can be tapped, and that shows it with a tint over its background. The base of buttons, rows and tiles.
SceneObject {
    id: root

    readonly property alias button: button
    property alias interactable: button.interactable
    property alias color: background.color
    property alias radius: background.radius
    property alias border: background.border
    property color tint: Theme.text

    signal clicked()

    Button { id: button; onClicked: root.clicked() }

    Rectangle {
        id: background
        anchors.fill: parent
        color: "transparent"

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.tint
            opacity: button.pressed ? Theme.pressedTint : Theme.hoverTint
            visible: button.pressed || button.hovered
        }
    }
}
