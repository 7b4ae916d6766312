import QtQuick
import Ozel.Content
import Ozel.Theme

// The app's mark, name and version.
Row {
    spacing: Theme.margin

    Logo { size: 48 }
    Column {
        anchors.verticalCenter: parent.verticalCenter

        PlainLabel { text: "OZEL"; font: Theme.strong }
        PlainLabel { text: Texts.shellVersion + " " + Qt.application.version; color: Theme.secondaryText; font: Theme.small }
    }
}
