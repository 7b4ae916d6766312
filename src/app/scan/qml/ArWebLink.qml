import QtQuick
import Ozel.Content
import Ozel.Platform
import Ozel.Scan
import Ozel.Theme
import Ozel.Vision

// A button on the page that opens a link. It turns itself upright onto the page; the asset places the button in it.
SceneObject {
    objectName: "ArWebLink"

    Transform3D { localEulerAngles: Qt.vector3d(90, 0, 0) }
    ArContentWebLink { id: content; buttonGO: button }

    Pressable {
        id: button
        objectName: "WebLinkButton"

        color: Qt.alpha(Branding.selectedBookOrSeriesColor, 0.92)
        radius: height / 2
        onClicked: content.OnClick()

        Transform3D {}
        // A page seen close up, as on a turned screen, shows it no larger than a button.
        ProjectedPlane { maximumHeight: Theme.touchTarget }

        Row {
            anchors.centerIn: parent
            spacing: parent.height * 0.12
            width: Math.min(implicitWidth, parent.width - parent.height * 0.6)

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                width: button.height * 0.42
                height: width
                sprite: content.contentTypeIcon
                color: Theme.inverseText
            }
            PlainLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.width - button.height * 1.2)
                text: content.title
                color: Theme.inverseText
                font.family: Theme.strong.family
                font.weight: Font.DemiBold
                font.pixelSize: button.height * 0.3
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }
}
