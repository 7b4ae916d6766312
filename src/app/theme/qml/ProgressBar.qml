import QtQuick
import Ozel.Theme

Rectangle {
    // From 0 to 1.
    property real value
    property color accent: Theme.accent

    implicitHeight: Theme.gap
    radius: height / 2
    color: Theme.field

    Rectangle {
        width: Math.max(height, parent.width * Math.min(parent.value, 1))
        height: parent.height
        visible: parent.value > 0
        radius: parent.radius
        color: parent.accent
    }
}
