import QtQuick
import Ozel.Platform
import Ozel.Theme

// A wait of unknown length. It keeps the screen redrawing, so hide it with `active`.
SceneObject {
    id: root

    property color color: Theme.accent

    implicitWidth: 40
    implicitHeight: 40

    Timeline { id: turn; duration: 1; loop: true; playOnEnable: true }

    Item {
        anchors.fill: parent
        rotation: 45 * Math.floor(8 * turn.progress)

        Repeater {
            model: 8

            Item {
                required property int index

                anchors.fill: parent
                rotation: 45 * index
                opacity: 0.2 + 0.8 * index / 7

                Rectangle { x: (root.width - width) / 2; width: root.width / 5; height: width; radius: width / 2; color: root.color }
            }
        }
    }
}
