import QtQuick
import QtMultimedia
import Ozel.Platform
import Ozel.Vision

// The live camera picture, filling this object, with the components that run the engine.
SceneObject {
    readonly property alias behaviour: behaviour
    readonly property alias camera: camera

    Transform3D {}
    RenderCamera { id: camera; videoSink: output.videoSink }
    DevicePose {}
    VisionBehaviour { id: behaviour }

    Rectangle { anchors.fill: parent; color: "black" }
    VideoOutput { id: output; anchors.fill: parent; fillMode: VideoOutput.PreserveAspectCrop }
}
