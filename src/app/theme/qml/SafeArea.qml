import QtQuick
import Ozel.Platform
import Ozel.Widgets

// The part of a full-screen parent that no notch or system bar covers. The strips outside it take their colours, so
// that a header's colour reaches up under the notch.
SceneObject {
    id: root

    property color topColor: "transparent"
    property color bottomColor: "transparent"

    placement: SceneObject.Fill

    SafeAreaHelperExtended { topOverlayGO: topStrip; bottomOverlayGO: bottomStrip }
    // From Android 15 on the reported safe area may leave the system's bottom bar out.
    SafeAreaHelperBottomFix {}

    SceneObject {
        id: topStrip
        y: -height
        width: root.width
        height: root.y
        Rectangle { anchors.fill: parent; color: root.topColor }
    }
    SceneObject {
        id: bottomStrip
        y: root.height
        width: root.width
        height: root.parent ? root.parent.height - root.y - root.height : 0
        Rectangle { anchors.fill: parent; color: root.bottomColor }
    }
}
