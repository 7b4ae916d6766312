import QtQuick
import Ozel.Media
import Ozel.Platform
import Ozel.Platform.Media
import Ozel.Theme

// A video that lies on something, such as a page. Its signs only show the state and take no pointers: whoever uses it
// decides what a tap does. They are sized from the surface's height, so any unit will do that is fine enough for type.
SceneObject {
    id: root

    readonly property alias videoObject: videoObject
    property color accent: Theme.accent

    VideoObject { id: videoObject; videoPlane: plane; mediaPlayerUIView: view; emptyTextureColor: Theme.text }
    MediaPlayerUIView { id: view; playObjects: [play]; loadingObjects: [loading]; replayObjects: [replay] }

    VideoPlane { id: plane; objectName: "VideoPlane"; anchors.fill: parent }

    SceneObject {
        id: play
        objectName: "PlaySign"
        anchors.centerIn: parent
        width: root.height * 0.36
        height: width

        Rectangle { anchors.fill: parent; radius: width / 2; color: root.accent }
        Picture {
            anchors { fill: parent; margins: parent.width * 0.18 }
            sprite: Icons.Sprite(replay.active ? "replay" : "play")
        }
        SceneObject { id: replay; objectName: "Replay"; anchors.fill: parent; active: false }
    }
    SceneObject {
        id: loading
        anchors.fill: parent
        active: false

        Rectangle { anchors.fill: parent; color: Theme.scrim }
        Spinner { anchors.centerIn: parent; width: root.height / 4; height: width; color: Theme.inverseText }
    }
}
