import QtQuick
import Ozel.Framework
import Ozel.Media
import Ozel.Platform
import Ozel.Platform.Media
import Ozel.Theme

SceneObject {
    id: root

    readonly property alias controller: controller

    objectName: "FullScreenVideoPlayer"
    placement: SceneObject.Fill
    blocksPointer: true

    PanelFadeAlpha { id: panel }
    FullScreenVideoPlayerController {
        id: controller
        panel: panel
        loadingPanel: loadingPanel
        playerObjectsPanel: playerObjectsPanel
        videoObject: videoObject
    }
    VideoObject { id: videoObject; videoPlane: plane; mediaPlayerUIView: view; emptyTextureColor: "black" }
    MediaPlayerUIView {
        id: view
        playObjects: [buttons.playObject]
        pauseObjects: [buttons.pauseObject]
        replayObjects: [buttons.replayObject]
        loadingObjects: [spinner]
        progressBar: seekBar.slider
        uiHideShowHandler: hider
        subtitleController: subtitles
        showSubtitles: true
        showTimeLabels: true
    }
    SubtitleController { id: subtitles }
    VideoPlayerSubtitlesAnimatePositionController { subtitles: captionRail; reference: bottomBar; offset: bottomBar.height }

    Rectangle { anchors.fill: parent; color: "black" }

    VideoPlane {
        id: plane
        objectName: "VideoPlane"
        anchors.centerIn: parent
        width: Math.min(root.width, root.height * videoObject.aspectRatio)
        height: width / videoObject.aspectRatio
    }

    SceneObject {
        objectName: "PlayerObjects"
        placement: SceneObject.Fill

        PanelFadeAlpha { id: playerObjectsPanel }

        SceneObject {
            objectName: "TouchArea"
            placement: SceneObject.Fill

            VideoPlayerUiHideShowHandler { id: hider; panels: [topPanel, bottomPanel] }
        }

        // Clear of a notch and of the system's bars.
        SafeArea {
            MediaTitleBar {
                placement: SceneObject.Top
                height: Theme.barHeight
                title: controller.title
                onCloseClicked: controller.Close()

                PanelFadeAlpha { id: topPanel; isOpenOnStart: true }
            }

            SceneObject {
                id: bottomBar
                objectName: "ControlBar"
                placement: SceneObject.Bottom
                height: 72
                blocksPointer: true

                PanelMoveInOut { id: bottomPanel; isOpenOnStart: true; movementMode: PanelMoveInOut.BottomBorder }

                Rectangle { anchors.fill: parent; color: Theme.controlScrim }
                PlayPauseButtons {
                    id: buttons
                    x: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.surface
                    iconColor: Theme.text
                    onPlayClicked: controller.Play()
                    onPauseClicked: controller.Pause()
                }
                SeekBar {
                    id: seekBar
                    anchors { left: buttons.right; leftMargin: Theme.margin; right: subtitlesSwitch.left; rightMargin: Theme.gap }
                    anchors.verticalCenter: parent.verticalCenter
                    view: view
                    color: Theme.inverseText
                    trackColor: Qt.alpha(Theme.inverseText, 0.35)
                    labelColor: Theme.inverseText
                }
                SubtitlesSwitch {
                    id: subtitlesSwitch
                    anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    view: view
                    subtitles: subtitles
                    iconColor: Theme.inverseText
                    button.onClicked: hider.Reset()
                }
            }
        }
    }

    // The subtitles stand under the picture where there is room, and else on the controls.
    SafeArea {
        id: captionArea

        SceneObject {
            id: captionRail
            placement: SceneObject.Bottom
            height: 0

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Math.min(plane.y + plane.height + Theme.margin - captionArea.y - captionRail.y, -height - Theme.margin)
                width: Math.min(parent.width - Theme.wide, caption.contentWidth + Theme.section)
                height: caption.height + Theme.gap
                visible: subtitles.subtitlesAllowed && subtitles.subtitlesActive && subtitles.text !== "" && plane.showsVideo
                radius: Theme.gap
                color: "#B3000000"

                BookLabel {
                    id: caption
                    objectName: "Subtitle"
                    x: (parent.width - width) / 2
                    y: Theme.gap
                    width: root.width - Theme.wide - Theme.section
                    text: subtitles.text
                    font: root.width > Theme.readingWidth ? Theme.title : Theme.body
                    color: Theme.inverseText
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    SceneObject {
        objectName: "Loading"
        placement: SceneObject.Fill

        PanelFadeAlpha { id: loadingPanel }

        SafeArea {
            MediaTitleBar { width: parent.width; title: controller.title; onCloseClicked: controller.Close() }
        }
    }

    Spinner { id: spinner; anchors.centerIn: parent; color: Theme.inverseText }
}
