import QtQuick
import Ozel.Framework
import Ozel.Media
import Ozel.Platform
import Ozel.Theme
import Ozel.Widgets

// A gallery of pictures to swipe through and to zoom, opened with a PictureSet under "contentViewModel".
ScreenPage {
    id: root

    readonly property alias controller: controller
    readonly property alias gallery: gallery

    component PhotoContainer: SceneObject {
        readonly property alias container: photo

        placement: SceneObject.Left
        width: gallery.cellWidth

        PhotoContainerController { id: photo; pinchZoomObject: zoom.zoom; imagePhoto: picture }
        ZoomView {
            id: zoom
            placement: SceneObject.Fill
            aspectRatio: photo.aspectRatio
            contents: Picture { id: picture; objectName: "Picture"; anchors.fill: parent; fillMode: Picture.Fit }
        }
    }

    objectName: "PhotoViewerScreen"
    color: "black"

    PhotoViewerScreenView {}
    PhotoViewerController {
        id: controller
        pagerHolderGO: dots
        pager: dots.pager
        panelPhotoViewerController: gallery
    }

    SceneObject {
        objectName: "Gallery"
        placement: SceneObject.Fill
        clip: true

        PanelFadeAlpha { id: galleryPanel }
        PanelPhotoViewerController {
            id: gallery
            panel: galleryPanel
            contentRT: strip
            contentScrollRect: scrollRect
            scrollRectGrid: grid
            photoContainerOnScreen: first.container
            photoContainerComingIn: second.container
        }
        ScrollRectExtended { id: scrollRect; content: strip; vertical: false; wheelStep: 0 }
        ScrollRectGrid { id: grid; snapToGrid: true }

        SceneObject {
            id: strip
            height: parent.height

            PhotoContainer { id: first; objectName: "PhotoA" }
            PhotoContainer { id: second; objectName: "PhotoB" }
        }
    }

    MediaTitleBar { placement: SceneObject.Top; height: Theme.barHeight; title: controller.headerTitle; onCloseClicked: controller.Close() }

    SceneObject {
        objectName: "Captions"
        placement: SceneObject.Bottom
        height: captions.height + Theme.margin

        Rectangle { anchors.fill: parent; color: "#99000000"; visible: captions.height > 0 }
        Column {
            id: captions
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.tiny

            PageDots { id: dots; objectName: "PageDots"; anchors.horizontalCenter: parent.horizontalCenter; selectedColor: Theme.inverseText }
            PlainLabel {
                objectName: "PictureTitle"
                width: parent.width
                visible: text !== ""
                text: controller.pictureTitle
                font: Theme.strong
                color: Theme.inverseText
                horizontalAlignment: Text.AlignHCenter
            }
            PlainLabel {
                objectName: "PictureSubtitle"
                width: parent.width
                visible: text !== ""
                text: controller.pictureSubtitle
                font: Theme.small
                color: Theme.inverseText
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
