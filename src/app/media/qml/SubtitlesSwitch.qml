import QtQuick
import Ozel.Media
import Ozel.Theme

// Offered only for an item that has subtitles. The bar under the icon says they are on; the icon stays in full
// colour either way, so that it keeps its contrast.
IconButton {
    id: root

    required property MediaPlayerUIView view
    required property SubtitleController subtitles

    objectName: "SubtitlesButton"
    width: active ? Theme.touchTarget : 0
    active: subtitles.subtitlesAllowed
    icon: "closed-caption"
    onClicked: subtitlesButton.ToggleSubtitlesVisibility()

    SubtitlesButton { id: subtitlesButton; mediaPlayerUIView: root.view }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 9 }
        visible: root.view.showSubtitles
        width: 18
        height: 2
        radius: 1
        color: root.iconColor
    }
}
