import QtQuick
import Ozel.Theme

// A button with a text: filled for a screen's main action, outlined or flat for the others.
Pressable {
    id: root

    enum Kind { Filled, Outlined, Flat }

    property int kind: ActionButton.Filled
    property alias text: label.text
    property alias icon: symbol.name
    property color accent: Theme.accent

    readonly property color ink: inkOf(!interactable ? Theme.secondaryText : kind === ActionButton.Filled ? Theme.inverseText : accent)
    readonly property real iconRoom: icon ? symbol.size + Theme.gap : 0

    implicitWidth: Math.ceil(label.implicitWidth) + iconRoom + 2 * (kind === ActionButton.Flat ? Theme.margin : Theme.section)
    implicitHeight: Theme.touchTarget
    radius: Theme.radius
    color: kind !== ActionButton.Filled ? "transparent" : interactable ? accent : Theme.field
    border.width: kind === ActionButton.Outlined ? 1 : 0
    border.color: ink
    tint: tintUnder(ink)

    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Icon { id: symbol; anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; size: 20; color: root.ink }
        PlainLabel {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(implicitWidth), root.width - root.iconRoom - 2 * Theme.gap)
            color: root.ink
            font: Theme.strong
            wrapMode: Text.NoWrap
        }
    }
}
