import QtQuick
import Ozel.Platform
import Ozel.Theme
import Ozel.Widgets

// A choice between two named things, to tap or to drag.
SceneObject {
    id: root

    readonly property alias control: control
    property alias leftText: leftLabel.text
    property alias rightText: rightLabel.text
    readonly property bool isRight: thumb.anchoredPosition.x > 0

    component SegmentLabel: PlainLabel {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width / 2
        font: Theme.label
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
    }

    implicitWidth: 240
    implicitHeight: 44

    ButtonSliderSwitch { id: control; thumbBehaviour: grip }
    Button { onClicked: control.OnClick() }

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.field }

    SceneObject {
        id: thumb
        objectName: "Thumb"
        placement: SceneObject.Center
        width: root.width / 2 - Theme.tiny
        height: root.height - 2 * Theme.tiny

        ButtonSliderSwitchThumb {
            id: grip
            buttonSliderSwitch: control
            moveBorderLeft: Qt.point(-thumb.width / 2, 0)
            moveBorderRight: Qt.point(thumb.width / 2, 0)
        }
        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.surface; border.color: Theme.divider }
    }

    SegmentLabel { id: leftLabel; color: root.isRight ? Theme.secondaryText : Theme.text }
    SegmentLabel { id: rightLabel; x: width; color: root.isRight ? Theme.text : Theme.secondaryText }
}
