import QtQuick
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme

Pressable {
    id: root

    readonly property alias view: view
    // How much of the button's colour its background shows.
    property real fill: 1

    implicitWidth: content.width + 2 * Theme.margin
    implicitHeight: Theme.touchTarget
    radius: Theme.radius
    color: Qt.alpha(view.buttonColor, fill)
    tint: view.textColor

    FilledColoredButtonView { id: view }
    StandardTextButton {}

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.gap

        Picture { width: 20; height: 20; visible: !view.icon.isNull; sprite: view.icon; color: view.textColor }
        PlainLabel { visible: text !== ""; text: view.text; color: view.textColor; font: Theme.strong; wrapMode: Text.NoWrap }
    }
}
