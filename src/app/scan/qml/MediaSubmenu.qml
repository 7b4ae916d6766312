import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Media
import Ozel.Platform
import Ozel.Scan
import Ozel.Theme

// The media list of a recognised page, sliding up over the camera picture. Its handle rides on top of the list and
// stays usable while the list is closed, for a page with AR objects does not open it by itself.
SceneObject {
    id: root

    readonly property alias controller: controller

    objectName: "MediaSubmenu"
    placement: SceneObject.Fill

    SubmenuMediaListController {
        id: controller
        mediaListPortrait: list
        mediaListPortraitRT: sheet
        mediaListPortraitMaxSizeSetterRT: largest
        scrollRectContentRT: content
        panel: panel
        alwaysInteractableCanvasGroups: [handleGroup]
    }

    // In landscape the camera picture is low, and the list needs most of it to show a player with its subtitles.
    SceneObject { id: largest; width: parent.width; height: Math.round(root.height * (root.width > root.height ? 0.85 : 0.6)) }

    SceneObject {
        id: handle
        objectName: "MediaListHandle"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: sheet.top; bottomMargin: controller.isOpen ? 0 : Theme.margin }
        width: row.width + 2 * Theme.margin
        height: Theme.touchTarget

        CanvasGroup { id: handleGroup }

        Shadow { radius: handle.height / 2 }
        Pressable {
            anchors.fill: parent
            radius: height / 2
            color: Branding.selectedBookOrSeriesColor
            // Sets it apart from a button of the same colour on the page beneath.
            border { width: 2; color: Theme.surface }
            onClicked: controller.ToggleOpenClose()

            Row {
                id: row
                anchors.centerIn: parent
                spacing: Theme.gap

                SceneObject {
                    id: chevron
                    pivot: Qt.point(0.5, 0.5)
                    width: 24
                    height: 24
                    anchors.verticalCenter: parent.verticalCenter
                    Icon { name: "chevron-up"; color: Theme.inverseText }
                }
                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.scanMediaHandle
                    font: Theme.label
                    color: Theme.inverseText
                    wrapMode: Text.NoWrap
                }
            }
        }
    }

    SceneObject {
        id: sheet
        objectName: "MediaList"
        placement: SceneObject.Bottom
        height: 0
        blocksPointer: true

        PanelMoveInOut { id: panel; movementMode: PanelMoveInOut.BottomBorder; closeAlpha: 1; keepObjectActiveAfterClose: true }
        SubmenuMediaList { id: list; panel: panel; entryPool: entries.pool; openCloseIcon: chevron }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Theme.readingWidth)
            height: parent.height

            Shadow { radius: Theme.radius }
            Rectangle {
                anchors { fill: parent; bottomMargin: -Theme.radius }
                radius: Theme.radius
                color: Theme.surface
            }
            SceneObject {
                id: viewport
                anchors.fill: parent
                clip: true

                ScrollRect { id: scroll; content: content; horizontal: false }

                // Scrolls just far enough that the whole entry shows, or its top when it is taller than the list.
                function reveal(entry) {
                    const range = content.height - viewport.height
                    if (range <= 0)
                        return
                    const scrolled = -content.mapToItem(viewport, 0, 0).y
                    const shown = entry.mapToItem(viewport, 0, 0, entry.width, entry.height)
                    let top = scrolled
                    if (shown.y + shown.height > viewport.height)
                        top = scrolled + shown.y + shown.height + Theme.gap - viewport.height
                    if (shown.y < 0 || top > scrolled + shown.y)
                        top = scrolled + shown.y - Theme.gap
                    scroll.SetVerticalNormalizedPosition(1 - Math.min(Math.max(top / range, 0), 1))
                }

                SceneObject {
                    id: content
                    placement: SceneObject.Top
                    height: entries.height + 2 * Theme.gap

                    MediaEntries {
                        id: entries
                        x: Theme.gap
                        y: Theme.gap
                        width: parent.width - 2 * Theme.gap
                        // Once the player has its height.
                        onEntryOpened: (entry) => Qt.callLater(viewport.reveal, entry)
                    }
                }
                ScrollIndicator { content: content }
            }
        }
    }
}
