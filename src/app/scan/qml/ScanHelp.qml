import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Platform
import Ozel.Theme

// Shows how to scan while no page is in view: a page slides into the frame, and a line reads it.
SceneObject {
    id: root

    readonly property alias panel: panel
    readonly property real time: turn.time
    readonly property real arrived: turn.Ramp(time, 0.2, 1.0) * (1 - turn.Ramp(time, 3.2, 3.6))
    readonly property real reading: turn.Ramp(time, 1.1, 2.6)

    objectName: "ScanHelp"
    placement: SceneObject.Fill

    component Corner: Item {
        property bool mirrored
        property bool flipped

        width: 22
        height: 22

        Rectangle { y: parent.flipped ? parent.height - height : 0; width: parent.width; height: 4; radius: 2; color: Theme.notice }
        Rectangle { x: parent.mirrored ? parent.width - width : 0; width: 4; height: parent.height; radius: 2; color: Theme.notice }
    }

    PanelFadeAlpha { id: panel }
    Timeline { id: turn; duration: 3.8; loop: true; playOnEnable: true }

    // On a low screen, as a turned phone, the picture stands beside the words.
    readonly property bool low: height < 380

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.wide, root.low ? 520 : 320)
        height: layout.height + 2 * Theme.section
        radius: Theme.radius
        color: "#CC101820"

        Grid {
            id: layout
            x: Theme.section
            y: Theme.section
            columns: root.low ? 2 : 1
            spacing: root.low ? Theme.section : Theme.margin
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            Item {
                id: frame
                width: 112
                height: 144

                Rectangle {
                    x: (parent.width - width) / 2 + 60 * (1 - root.arrived)
                    y: (parent.height - height) / 2
                    width: 80
                    height: 112
                    radius: Theme.tiny
                    opacity: root.arrived
                    color: "white"

                    Rectangle { x: 8; y: 10; width: 40; height: 6; radius: 3; color: Theme.accent }
                    Rectangle { x: 8; y: 24; width: 64; height: 36; radius: 3; color: Qt.alpha(Theme.accent, 0.25) }
                    Column {
                        x: 8; y: 68; spacing: 6
                        Repeater { model: [64, 64, 52, 30]; Rectangle { width: modelData; height: 4; radius: 2; color: "#C9D2DB" } }
                    }
                }
                Corner { }
                Corner { x: frame.width - width; mirrored: true }
                Corner { y: frame.height - height; flipped: true }
                Corner { x: frame.width - width; y: frame.height - height; mirrored: true; flipped: true }
                Rectangle {
                    x: 4
                    y: 8 + (parent.height - 20) * root.reading
                    width: parent.width - 8
                    height: 3
                    radius: 1.5
                    color: Theme.notice
                    opacity: root.arrived * (root.reading > 0 && root.reading < 1 ? 1 : 0)
                }
            }
            Column {
                width: card.width - 2 * Theme.section - (root.low ? frame.width + layout.spacing : 0)
                spacing: Theme.margin

                PlainLabel {
                    width: parent.width
                    text: Texts.scanHelpTitle
                    font: Theme.title
                    color: Theme.inverseText
                    horizontalAlignment: root.low ? Text.AlignLeft : Text.AlignHCenter
                }
                PlainLabel {
                    width: parent.width
                    text: Texts.scanHelpText
                    font: Theme.small
                    color: Theme.inverseText
                    lineHeight: Theme.lineHeight
                    horizontalAlignment: root.low ? Text.AlignLeft : Text.AlignHCenter
                }
            }
        }
    }
}
