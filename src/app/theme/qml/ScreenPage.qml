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

    placement: SceneObject.Fill
    blocksPointer: true

    NavigationScreen { id: screen; closePanelOnNavigateFrom: true }
    PanelFadeAlpha { id: panel }

    Rectangle { id: background; anchors.fill: parent; color: Theme.background }
}
