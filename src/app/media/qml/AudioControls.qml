import QtQuick
import Ozel.Media
import Ozel.Platform
import Ozel.Theme

// The controls of an audio player, with the subtitles below them.
SceneObject {
    id: root

    readonly property alias view: view
    property color color: Theme.accent

    signal playClicked()
    signal pauseClicked()

    objectName: "AudioControls"
    implicitHeight: buttons.height + (caption.visible ? Theme.gap + caption.height : 0)

    MediaPlayerUIView {
        id: view
        playObjects: [buttons.playObject]
        pauseObjects: [buttons.pauseObject]
        progressBar: seekBar.slider
        subtitleController: subtitles
        showSubtitles: true
        showTimeLabels: true
    }
    SubtitleController { id: subtitles }

    Rectangle {
        anchors.fill: buttons
        radius: width / 2
        color: Theme.field

        Icon { anchors.centerIn: parent; name: "play"; size: parent.width * 0.6; color: Theme.secondaryText }
    }
    PlayPauseButtons {
        id: buttons
        color: root.color
        onPlayClicked: root.playClicked()
        onPauseClicked: root.pauseClicked()
    }
    SeekBar {
        id: seekBar
        anchors { left: buttons.right; leftMargin: Theme.margin; right: subtitlesSwitch.left; rightMargin: subtitlesSwitch.active ? Theme.gap : 0 }
        view: view
        color: root.color
    }
    SubtitlesSwitch { id: subtitlesSwitch; anchors.right: parent.right; view: view; subtitles: subtitles; iconColor: root.color }

    // Room for three lines, so that the list below does not jump with each sentence.
    Rectangle {
        id: caption
        y: buttons.height + Theme.gap
        width: parent.width
        height: Math.max(80, captionText.height + 2 * Theme.gap)
        visible: subtitles.subtitlesAllowed && subtitles.subtitlesActive
        radius: Theme.gap
        color: Theme.background

        BookLabel {
            id: captionText
            objectName: "Subtitle"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            text: subtitles.text
            font: Theme.small
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
