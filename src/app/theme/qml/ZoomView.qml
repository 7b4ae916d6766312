import QtQuick
import Ozel.Platform
import Ozel.Widgets

// Shows its content as large as fits, to be zoomed with two fingers or with Ctrl and the wheel. Inside a Carousel it
// hands a swipe over once its edge is in view.
SceneObject {
    id: root

    property alias contents: target.data
    // Width over height of what is shown; 0 fills the view.
    property real aspectRatio: 0
    readonly property alias target: target
    readonly property alias zoom: zoom

    clip: true

    PinchZoomObject { id: zoom; pinchZoomTarget: target; scaleMax: 4; visualizeTouches: false }

    SceneObject {
        id: target
        placement: SceneObject.Center
        width: root.aspectRatio > 0 ? Math.min(root.width, root.height * root.aspectRatio) : root.width
        height: root.aspectRatio > 0 ? width / root.aspectRatio : root.height
    }
}
