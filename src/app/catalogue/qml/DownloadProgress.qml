import QtQuick
import Ozel.Catalogue
import Ozel.Content
import Ozel.Platform
import Ozel.Theme

// The file being loaded and the run as a whole, each with its bar; the whole run names its files and its size.
SceneObject {
    id: root

    readonly property alias view: view
    property color accent: Theme.accent
    property color textColor: Theme.text

    objectName: "DownloadProgress"
    implicitHeight: column.height

    DownloadProgressView { id: view }

    Column {
        id: column
        width: parent.width
        spacing: Theme.gap

        // The file being loaded appears with the first file; until then the whole run stands alone.
        Item {
            width: parent.width
            height: current.height
            visible: view.currentText !== ""

            PlainLabel { id: current; width: parent.width - count.width - Theme.gap; text: view.currentText; color: root.textColor; font: Theme.small }
            PlainLabel { id: count; objectName: "FileCount"; anchors.right: parent.right; text: view.fileCountText; color: root.textColor; font: Theme.small }
        }
        ProgressBar { width: parent.width; visible: view.currentBarShown && view.currentText !== ""; value: view.currentProgress; accent: root.accent; implicitHeight: Theme.tiny }
        Item { width: 1; height: Theme.gap; visible: view.currentText !== "" }
        Item {
            width: parent.width
            height: total.height

            PlainLabel { text: Texts.downloadTotal; color: root.textColor; font: Theme.label }
            PlainLabel { id: total; objectName: "TotalSize"; anchors.right: parent.right; text: view.totalText; color: root.textColor; font: Theme.label }
        }
        ProgressBar { objectName: "TotalBar"; width: parent.width; visible: view.completeBarShown; value: view.completeProgress; accent: root.accent }
    }
}
