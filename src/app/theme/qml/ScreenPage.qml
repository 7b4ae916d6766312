import QtQuick
import Ozel.Framework
import Ozel.Platform
import Ozel.Theme

// A screen of the navigation; add its view and its content. Its panel always completes and can be interrupted at any
// moment, and coming back shows it again, so the back key never leaves the reader without a screen.
SceneObject {
    readonly property alias screen: screen
    readonly property alias panel: panel
    property alias color: background.color
    // Room left free above it, for the header's book buttons.
    property real topInset

    placement: SceneObject.Fill
    sizeDelta: Qt.size(0, -topInset)
    anchoredPosition: Qt.point(0, -topInset / 2)
    blocksPointer: true

    NavigationScreen { id: screen; closePanelOnNavigateFrom: true }
    PanelFadeAlpha { id: panel }

    Rectangle { id: background; anchors.fill: parent; color: Theme.background }
}
