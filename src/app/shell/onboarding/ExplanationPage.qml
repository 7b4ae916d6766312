import QtQuick
import Ozel.Platform
import Ozel.Theme

// A page of the onboarding or the help: a square picture over a heading and a few lines, or beside them in landscape.
SceneObject {
    id: root

    // Drawn on 320 by 320 units, and scaled.
    default property alias picture: canvas.data
    property alias title: heading.text
    property alias text: explanation.text
    property bool large

    readonly property bool sideBySide: width > height
    // The same on every page, so that the pictures do not jump.
    readonly property real textRoom: large ? 200 : 176
    readonly property real pictureSize: Math.max(0, Math.min(large ? 520 : 340,
        sideBySide ? width / 2 - Theme.wide : width - 2 * Theme.section,
        height - Theme.margin - (sideBySide ? 0 : textRoom + Theme.section)))

    Item {
        id: frame
        x: root.sideBySide ? root.width / 2 - width : (root.width - width) / 2
        y: (root.height - height - (root.sideBySide ? 0 : root.textRoom)) / 2
        width: root.pictureSize
        height: width

        Item { id: canvas; anchors.centerIn: parent; width: 320; height: 320; scale: frame.width / width }
    }

    Column {
        x: root.sideBySide ? root.width / 2 + Theme.wide : (root.width - width) / 2
        y: root.sideBySide ? (root.height - height) / 2 : frame.y + frame.height + (root.large ? 48 : Theme.section)
        width: Math.min(root.large ? 480 : Theme.dialogWidth, (root.sideBySide ? root.width / 2 : root.width) - 2 * Theme.wide)
        spacing: 12

        PlainLabel {
            id: heading
            width: parent.width
            color: Theme.brand
            font: root.large ? Theme.display : Theme.headline
            horizontalAlignment: root.sideBySide ? Text.AlignLeft : Text.AlignHCenter
        }
        PlainLabel {
            id: explanation
            width: parent.width
            color: Theme.secondaryText
            font.family: Theme.body.family
            font.pixelSize: (root.large ? Theme.title : Theme.body).pixelSize
            lineHeight: Theme.lineHeight
            horizontalAlignment: heading.horizontalAlignment
        }
    }
}
