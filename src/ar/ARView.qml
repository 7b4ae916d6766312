import QtQuick
import Ozel.AR
import Ozel.Platform
import Ozel.Vision

// The camera picture, the image targets over it, and the controller of both. The engine starts when this object is
// first activated; deactivating it stops the camera and any load.
SceneObject {
    readonly property alias controller: controller

    clip: true

    ARController { id: controller; arPlugInController: plugIn; imageTargetsHolder: holder }
    ARController_Vuforia { id: plugIn; vuforiaBehaviour: view.behaviour; renderCamera: view.camera }

    CameraView { id: view; objectName: "ARCamera"; anchors.fill: parent }
    SceneObject { id: holder; objectName: "ImageTargets" }
    SceneObject {
        objectName: "ARCameraFocusSetter"
        ARCameraFocusSetter { arController: plugIn; cameraAR: view.camera }
    }
}
