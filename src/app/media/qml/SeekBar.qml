import QtQuick
import Ozel.Media
import Ozel.Platform
import Ozel.Theme

// The seek slider of a set of controls, between its two time labels.
Item {
    id: root

    required property MediaPlayerUIView view
    readonly property alias slider: slider
    property color color: Theme.accent
    property color trackColor: Qt.alpha(color, 0.2)
    property color labelColor: Theme.secondaryText

    implicitHeight: Theme.touchTarget

    // At least as wide as any time below ten minutes, so that the track holds still while the seconds count, and never
    // narrower than its text, so that the knob never covers it.
    component TimeLabel: PlainLabel {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(implicitWidth, text.length * 7.5, 30)
        font: Theme.caption
        wrapMode: Text.NoWrap
        elide: Text.ElideNone
    }

    TimeLabel { id: position; objectName: "Position"; text: root.view.labelLeftText; color: root.labelColor }
    TimeLabel {
        id: duration
        objectName: "Duration"
        anchors.right: parent.right
        text: root.view.labelRightText
        color: root.labelColor
        horizontalAlignment: Text.AlignRight
    }

    Rectangle {
        id: track
        anchors { left: position.right; right: duration.left; margins: 12; verticalCenter: parent.verticalCenter }
        height: 4
        radius: 2
        color: root.trackColor
    }

    SceneObject {
        objectName: "SeekSlider"
        anchors { left: track.left; right: track.right; verticalCenter: parent.verticalCenter }
        height: Theme.wide
        hitMargin: Theme.gap

        Slider { id: slider }

        Rectangle {
            id: fill
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * slider.normalizedValue
            height: track.height
            radius: track.radius
            color: root.color
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: fill.width - width / 2
            width: slider.pressed ? 20 : 14
            height: width
            radius: width / 2
            color: root.color
        }
    }
}
