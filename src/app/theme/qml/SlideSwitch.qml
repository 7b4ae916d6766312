import QtQuick
import Ozel.Platform
import Ozel.Theme
import Ozel.Widgets

// An on/off switch to tap or to drag. Left is off.
SceneObject {
    id: root

    readonly property alias control: control
    // From 0 on the left to 1 on the right.
    readonly property real progress: 0.5 + thumb.anchoredPosition.x / (2 * travel)
    readonly property real travel: 10

    implicitWidth: 52
    implicitHeight: Theme.touchTarget

    ButtonSliderSwitch { id: control; thumbBehaviour: grip }
    Button { onClicked: control.OnClick() }

    Rectangle {
        anchors.centerIn: parent
        width: 52
        height: 32
        radius: height / 2
        color: Theme.outline

        Rectangle { anchors.fill: parent; radius: parent.radius; color: Theme.accent; opacity: root.progress }
    }

    SceneObject {
        id: thumb
        objectName: "Thumb"
        placement: SceneObject.Center
        width: 24
        height: 24
        hitMargin: 12

        ButtonSliderSwitchThumb {
            id: grip
            buttonSliderSwitch: control
            moveBorderLeft: Qt.point(-root.travel, 0)
            moveBorderRight: Qt.point(root.travel, 0)
        }
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.surface }
    }
}
