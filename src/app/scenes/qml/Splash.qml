import QtQuick
import Ozel.Theme

Rectangle {
    anchors.fill: parent
    color: Theme.brand

    Column {
        anchors.centerIn: parent
        spacing: Theme.margin

        Logo { anchors.horizontalCenter: parent.horizontalCenter; size: 112; color: Theme.surface; ink: Theme.brand }
        PlainLabel { anchors.horizontalCenter: parent.horizontalCenter; text: "OZEL"; font: Theme.display; color: Theme.inverseText }
    }
    Spinner { x: (parent.width - width) / 2; y: parent.height - 112; width: 32; height: 32; color: Theme.inverseText }
}
