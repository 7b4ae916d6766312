import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme

// Covers the screen while a book opens.
SceneObject {
    id: root

    required property AppModeController appMode
    readonly property alias panel: panel

    objectName: "BookLoadingPanel"
    placement: SceneObject.Fill
    blocksPointer: true

    PanelFadeAlpha { id: panel }

    Rectangle { anchors.fill: parent; color: Branding.selectedBookOrSeriesColor }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.wide, Theme.dialogWidth)
        spacing: Theme.gap

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: height * cover.sprite.aspectRatio
            height: Math.min(root.height * 0.3, 360)
            visible: !cover.sprite.isNull

            Shadow {}
            Rectangle { anchors.fill: parent; anchors.margins: -2; radius: 2; color: Theme.surface }
            Picture { id: cover; anchors.fill: parent; sprite: root.appMode.bookCover }
        }
        Item { width: 1; height: Theme.margin }
        PlainLabel {
            width: parent.width
            text: root.appMode.bookTitle
            color: Theme.inverseText
            font: Theme.headline
            maximumLineCount: 3
            horizontalAlignment: Text.AlignHCenter
        }
        PlainLabel { width: parent.width; text: Texts.shellOpeningBook; color: Theme.inverseText; horizontalAlignment: Text.AlignHCenter }
        Item { width: 1; height: Theme.margin }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; width: 32; height: 32; color: Theme.inverseText }
    }
}
