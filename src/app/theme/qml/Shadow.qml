import QtQuick

// A soft shadow around its parent. Put it before the parent's background.
Item {
    id: root

    property real radius

    anchors.fill: parent

    Repeater {
        model: 6

        Rectangle {
            required property int index
            readonly property real spread: 2 * index + 1

            x: -spread
            y: 3 - spread
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: root.radius + spread
            color: "#07101820"
        }
    }
}
