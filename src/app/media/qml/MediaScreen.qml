import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Media
import Ozel.Platform
import Ozel.Theme

ScreenPage {
    id: root

    readonly property alias view: view
    readonly property alias controller: controller
    // Whose opened books fill the lists.
    property ContentController contentController

    objectName: "MediaScreen"

    MediaScreenView { id: view; controller: controller }
    MediaScreenController {
        id: controller
        panel: root.panel
        mediaListController: lists
        scrollRect: page.scrollRect
        contentController: root.contentController
    }
    MediaListController { id: lists; listPool: pool }

    ScrollPage {
        id: page
        anchors.fill: parent

        SceneObject {
            width: parent.width
            height: column.height

            SimpleSceneObjectPool { id: pool; objectTemplate: MediaTopicList { parent: column; width: column.width } }

            Column { id: column; width: parent.width; spacing: Theme.margin }
        }
    }

    EmptyState {
        anchors.centerIn: parent
        visible: !lists.hasEntries
        icon: "play-circle-outline"
        title: Texts.mediaEmptyTitle
        text: Texts.mediaEmptyText
    }
}
