import QtQuick
import Ozel.Shell
import Ozel.Theme

// Three books fan out, and the front one is downloaded.
Illustration {
    id: root

    readonly property real spread: 0.45 + 0.55 * ramp(0.1, 0.9) * lasting
    readonly property real loaded: ramp(1.2, 2.8)
    readonly property real done: ramp(2.8, 3.1) * lasting

    duration: 5

    component Cover: Rectangle {
        property alias icon: symbol.name

        y: 58
        width: 124
        height: 172
        radius: Theme.gap
        antialiasing: true
        transformOrigin: Item.Bottom

        Rectangle { x: 10; width: 2; height: parent.height; color: "#33000000"; antialiasing: true }
        Rectangle { x: 24; y: 20; width: 72; height: 8; radius: 4; color: "white" }
        Rectangle { x: 24; y: 36; width: 48; height: 6; radius: 3; color: "#AAFFFFFF" }
        Rectangle {
            x: 30; y: 68; width: 76; height: 76; radius: 38; color: "#33FFFFFF"
            Icon { id: symbol; anchors.centerIn: parent; size: 48; color: "white" }
        }
    }

    Cover { x: 98 - 52 * root.spread; rotation: -14 * root.spread; color: "#B23A2A"; icon: "flask-outline" }
    Cover { x: 98 + 52 * root.spread; rotation: 14 * root.spread; color: "#1565C0"; icon: "earth" }
    Cover { x: 98; y: 54; color: "#2E7D32"; icon: "leaf" }

    Rectangle {
        x: 72; y: 232; width: 176; height: 48; radius: 24
        color: "white"

        Shadow { z: -1; radius: parent.radius }
        Icon { x: 12; y: 12; name: "download"; color: Theme.brand; opacity: 1 - root.done }
        Icon { x: 12; y: 12; name: "check-circle"; color: Theme.success; scale: root.done }
        ProgressBar { x: 46; y: 20; width: 110; value: root.loaded * root.lasting; accent: Theme.success }
    }
}
