import QtQuick
import Ozel.Theme

Pressable {
    property alias icon: symbol.name
    property alias iconSize: symbol.size
    property alias iconColor: symbol.color

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    radius: Math.min(width, height) / 2
    tint: iconColor

    Icon { id: symbol; anchors.centerIn: parent; color: Theme.text; opacity: parent.interactable ? 1 : Theme.disabledOpacity }
}
