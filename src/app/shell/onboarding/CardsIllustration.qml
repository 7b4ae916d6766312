import QtQuick
import Ozel.Content
import Ozel.Shell
import Ozel.Theme

// A card turns, is known, and drops into the next box.
Illustration {
    id: root

    readonly property real turned: ramp(0.8, 1.5)
    readonly property real known: ramp(2.3, 2.6)
    readonly property real filed: ramp(3.2, 4)

    duration: 5

    component Term: PlainLabel {
        anchors.centerIn: parent
        text: Texts.onboardingTerm1
        color: "#00695C"
        font: Theme.headline
    }

    Rectangle { x: 76; y: 42; width: 168; height: 128; radius: Theme.radius; color: root.pale }
    Rectangle {
        x: 64; y: 52; width: 192; height: 128; radius: Theme.radius
        color: "white"
        opacity: root.ramp(3.2, 3.6)

        Term { opacity: root.ramp(4, 4.6) }
    }

    Rectangle {
        id: card
        x: 64; y: 52 + 124 * root.filed; width: 192; height: 128; radius: Theme.radius
        color: root.turned < 0.5 ? "white" : root.teal
        scale: 1 - 0.84 * root.filed
        transform: Scale { origin.x: card.width / 2; xScale: Math.abs(1 - 2 * root.turned) }

        Term { visible: root.turned < 0.5 }
        PlainLabel {
            anchors.centerIn: parent
            width: 164
            visible: root.turned >= 0.5
            text: Texts.onboardingExplanation
            color: "white"
            font: Theme.small
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            x: 164; y: -14; width: 40; height: 40; radius: 20
            color: Theme.notice
            scale: root.known

            Icon { anchors.centerIn: parent; name: "check"; color: Theme.text }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 216
        spacing: 6

        Repeater {
            model: ["#B6C4CC", "#E57373", "#FFCA28", "#9CCC65", "#43A047"]

            Rectangle {
                required property color modelData

                width: 40; height: 44; radius: Theme.gap
                color: modelData

                Rectangle { x: 12; y: 12; width: 16; height: 5; radius: 2.5; color: "#BBFFFFFF" }
            }
        }
    }
}
