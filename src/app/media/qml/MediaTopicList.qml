import QtQuick
import Ozel.Media
import Ozel.Platform
import Ozel.Theme

// A chapter of the media list as a card under its title, or the headline of a book.
SceneObject {
    id: root

    implicitHeight: view.isHeadline ? headline.height : band.height + entries.height

    MediaTopicListView { id: view; entryPool: entries.pool }

    Column {
        id: headline
        width: parent.width
        visible: view.isHeadline
        topPadding: Theme.gap
        spacing: Theme.gap

        PlainLabel { width: parent.width; text: view.title; font: Theme.headline }
        Rectangle { width: Theme.touchTarget; height: Theme.tiny; radius: 2; color: view.color }
    }

    Card {
        anchors.fill: parent
        visible: !view.isHeadline

        Rectangle {
            id: band
            width: parent.width
            height: Math.max(44, title.height + 20)
            radius: Theme.radius
            color: view.color

            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.radius; color: parent.color }
            PlainLabel {
                id: title
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * Theme.margin
                text: view.title
                font: Theme.strong
                color: Theme.inverseText
            }
        }
        MediaEntries { id: entries; y: band.height; width: parent.width }
    }
}
