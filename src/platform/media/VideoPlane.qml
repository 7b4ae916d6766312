import QtQuick
import QtMultimedia
import Ozel.Platform
import Ozel.Platform.Media

// The picture is stretched over the whole plane.
VideoPlaneBase {
    id: plane

    Picture {
        anchors.fill: parent
        visible: !plane.showsVideo
        sprite: plane.still
        color: plane.color
        solid: true
        fillMode: Picture.Stretch
    }

    // A VideoOutput starts the media backend, so there is none before there is a video.
    Loader {
        anchors.fill: parent
        active: plane.showsVideo
        sourceComponent: VideoOutput { fillMode: VideoOutput.Stretch }
        onLoaded: plane.sink = item.videoSink
    }
}
