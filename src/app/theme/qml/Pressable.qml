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
    readonly property bool touched: button.pressed || button.hovered

    // A touch tints the ground, and what is drawn on it keeps its contrast: dark text darkens along with a light
    // ground, and under light text the tint is dark.
    function inkOf(base) { return touched && !isLight(base) ? Qt.darker(base, 1.3) : base }
    function tintUnder(ink) { return isLight(ink) ? Theme.text : ink }
    function isLight(color) { return 0.2126 * color.r + 0.7152 * color.g + 0.0722 * color.b > 0.5 }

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
            visible: root.touched
        }
    }
}
