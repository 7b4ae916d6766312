import QtQuick
import Ozel.Media
import Ozel.Platform
import Ozel.Scan
import Ozel.Vision

// A video on the page. The scan screen turns this object upright onto the page; the asset places the surface in it.
SceneObject {
    objectName: "ArVideo"

    Transform3D {}
    ArContentVideo { id: content; videoObject: surface.videoObject; videoTargetGO: target }

    SceneObject {
        id: target
        objectName: "VideoTarget"

        Transform3D {}
        ProjectedPlane {}
        Button { onClicked: content.OnClick() }

        Rectangle { anchors { fill: parent; margins: -3 } color: "white" }
        VideoSurface { id: surface; objectName: "ArVideoSurface"; anchors.fill: parent }
    }
}
