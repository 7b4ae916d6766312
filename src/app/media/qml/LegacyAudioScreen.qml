import QtQuick
import Ozel.Framework
import Ozel.Media
import Ozel.Platform
import Ozel.Platform.Media
import Ozel.Theme

// The older audio screen: it plays the AudioInfo that it is navigated to with, under "contentViewModel".
ScreenPage {
    id: root

    readonly property alias player: player

    objectName: "LegacyAudioScreen"
    color: "black"

    AudioPlayerSreenView {}
    AudioSource { id: source }
    AudioScreenPlayer {
        id: player
        panel: root.panel
        loadingPanel: loadingPanel
        playerObjectsPanel: playerPanel
        audioSource: source
        mediaPlayerUIView: controls.view
    }

    MediaTitleBar { placement: SceneObject.Top; height: Theme.barHeight; title: player.title; onCloseClicked: player.Close() }

    SceneObject {
        objectName: "Loading"
        placement: SceneObject.Fill

        PanelFadeAlpha { id: loadingPanel }
        Spinner { anchors.centerIn: parent; color: Theme.inverseText }
    }

    SceneObject {
        objectName: "PlayerObjects"
        placement: SceneObject.Center
        width: Math.min(root.width - 4 * Theme.margin, Theme.readingWidth)
        height: controls.implicitHeight

        PanelFadeAlpha { id: playerPanel }

        Card { anchors.fill: parent; anchors.margins: -Theme.margin }
        AudioControls {
            id: controls
            width: parent.width
            onPlayClicked: player.Play()
            onPauseClicked: player.Pause()
        }
    }
}
