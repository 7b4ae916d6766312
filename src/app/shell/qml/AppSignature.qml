import QtQuick
import Ozel.Content
import Ozel.Platform
import Ozel.Theme
import Ozel.Widgets

// The app's mark, name and version.
Row {
    spacing: Theme.margin

    Logo { size: 48 }
    Column {
        anchors.verticalCenter: parent.verticalCenter

        PlainLabel { text: "OZEL"; font: Theme.strong }
        SceneObject {
            width: version.implicitWidth
            height: version.implicitHeight
            AppVersionSetter {}
            PlainLabel { id: version; text: Texts.shellVersion + " #VERSION#"; color: Theme.secondaryText; font: Theme.small }
        }
    }
}
