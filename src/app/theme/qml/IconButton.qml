import QtQuick
import Ozel.Theme

Pressable {
    property alias icon: symbol.name
    property alias iconSize: symbol.size
    property color iconColor: Theme.text
    readonly property color ink: inkOf(iconColor)

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    radius: Math.min(width, height) / 2
    tint: tintUnder(iconColor)

    Icon { id: symbol; anchors.centerIn: parent; color: parent.ink; opacity: parent.interactable ? 1 : Theme.disabledOpacity }
}
