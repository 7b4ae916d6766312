import QtQuick
import Ozel.Platform
import Ozel.Theme

// One round button that is play, replay or pause, whichever the controls activate. A press darkens its fill, so
// that a light icon on it keeps its contrast.
Item {
    id: root

    readonly property alias playObject: play
    readonly property alias replayObject: replay
    readonly property alias pauseObject: pause
    property color color: Theme.accent
    property color iconColor: Theme.inverseText

    signal playClicked()
    signal pauseClicked()

    implicitWidth: Theme.touchTarget
    implicitHeight: width

    IconButton {
        id: play
        objectName: "PlayButton"
        anchors.fill: parent
        active: false
        color: root.color
        icon: replay.active ? "replay" : "play"
        iconSize: root.width * 0.6
        iconColor: root.iconColor
        tint: Theme.text
        onClicked: root.playClicked()

        SceneObject { id: replay; objectName: "Replay"; anchors.fill: parent; active: false }
    }
    IconButton {
        id: pause
        objectName: "PauseButton"
        anchors.fill: parent
        active: false
        color: root.color
        icon: "pause"
        iconSize: root.width * 0.6
        iconColor: root.iconColor
        tint: Theme.text
        onClicked: root.pauseClicked()
    }
}
