import QtQuick
import Ozel.Shell
import Ozel.Theme

// A phone moves over a page, reads it, and finds a video on it.
Illustration {
    id: root

    readonly property real arrived: ramp(0.2, 1.2) * lasting
    readonly property real found: ramp(2.5, 2.9) * lasting

    duration: 5.5

    component BookPage: Rectangle {
        width: 124
        height: 168
        radius: Theme.tiny
        color: "white"

        Rectangle { x: 12; y: 12; width: 56; height: 6; radius: 3; color: "#00695C" }
        Rectangle {
            x: 12; y: 26; width: 100; height: 64; radius: 4; color: "#BBDEFB"
            Rectangle { x: 72; y: 8; width: 16; height: 16; radius: 8; color: Theme.notice }
            Icon { x: 4; y: -2; name: "image-filter-hdr"; size: 84; color: "#43A047" }
        }
        Column {
            x: 12; y: 102; spacing: 9
            Repeater { model: [100, 100, 84, 52]; Rectangle { width: modelData; height: 5; radius: 2.5; color: "#D5DEE5" } }
        }
    }

    Rectangle {
        x: 28; y: 74; width: 264; height: 180; radius: Theme.gap; color: root.teal

        BookPage { x: 7; y: 4 }
        BookPage { x: 133; y: 4 }
    }

    Rectangle {
        x: 158 + 14 * (1 - root.arrived)
        y: 44 + 34 * (1 - root.arrived)
        width: 130; height: 236; radius: 20
        rotation: 12 * (1 - root.arrived)
        color: "#56626E"
        border { width: 6; color: "#1C2733" }

        BookPage { anchors.centerIn: parent; scale: 0.86; opacity: 0.25 + 0.75 * root.arrived; antialiasing: true }
        Rectangle {
            x: 8; y: 44 + 144 * root.ramp(1.3, 2.5); width: 114; height: 4; radius: 2
            color: Theme.notice
            opacity: root.ramp(1.2, 1.4) - root.ramp(2.4, 2.6)
        }
        Rectangle {
            anchors.centerIn: parent
            width: 114; height: 154; radius: 6
            color: "transparent"
            border { width: 3; color: Theme.notice }
            opacity: root.found
        }
        Rectangle {
            x: 43; y: 74; width: 44; height: 44; radius: 22
            color: root.teal
            border { width: 2; color: "white" }
            scale: root.found

            Icon { anchors.centerIn: parent; name: "play"; size: 28; color: "white" }
        }
    }
}
