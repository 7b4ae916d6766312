import QtQuick
import Ozel.Theme
import Ozel.Widgets

// One of several choices, of which a ToggleGroup keeps one selected.
Pressable {
    id: root

    readonly property alias toggle: toggle
    property alias group: toggle.toggleGroup
    property alias selected: toggle.isSelected
    property alias text: label.text

    implicitWidth: label.implicitWidth + 2 * Theme.margin
    implicitHeight: 44
    radius: height / 2
    color: toggle.isSelected ? Theme.accent : Theme.field
    onClicked: toggle.OnClick()

    Toggle { id: toggle; targetGraphic: label; idleColor: Theme.text; selectedColor: Theme.inverseText }
    PlainLabel { id: label; anchors.centerIn: parent; font: Theme.label }
}
