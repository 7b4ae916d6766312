import QtQuick
import Ozel.Framework
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme
import Ozel.Widgets

// One tab in the row of BookButtons. Tapping the selected one enters its screen anew.
Pressable {
    id: root

    property alias icon: symbol.name
    property alias text: label.text
    property alias screen: command.targetScreen
    readonly property alias toggle: toggle

    width: parent.buttonWidth
    height: parent.height
    radius: Theme.gap
    onClicked: toggle.OnClick()

    Toggle {
        id: toggle
        highlightMode: Toggle.SelectedObjectOnOff
        selectedObject: marker
        toggleGroup: root.parent.group
        onToggleClicked: clicked => selection.OnClicked(clicked)
    }
    ScreenSelectionButtonController { id: selection; navigationCommand: command }
    NavigationCommandMB { id: command; navigationController: root.parent.navigation; setAsRootScreen: true; animate: false }

    SceneObject {
        id: marker
        objectName: "Selected"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        width: Math.min(56, parent.width)
        height: 30

        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.surface }
    }
    Icon { id: symbol; anchors.centerIn: marker; size: 22; color: marker.active ? root.inkOf(Theme.accent) : Theme.inverseText }
    PlainLabel {
        id: label
        y: 35
        width: parent.width
        color: Theme.inverseText
        font: Theme.caption
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
