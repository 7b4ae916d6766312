import QtQuick
import Ozel.Platform
import Ozel.Theme

// A column that scrolls, and that stays narrow enough to read on a tablet. Give its children `width: parent.width`.
SceneObject {
    id: root

    default property alias items: column.data
    readonly property alias scrollRect: scrollRect
    property alias spacing: column.spacing
    property real padding: Theme.margin
    property real maximumWidth: Theme.readingWidth
    readonly property real contentHeight: content.height

    clip: true

    ScrollRect { id: scrollRect; content: content; horizontal: false }

    SceneObject {
        id: content
        placement: SceneObject.Top
        height: column.height + 2 * root.padding

        Column {
            id: column
            x: (parent.width - width) / 2
            y: root.padding
            width: Math.min(parent.width - 2 * root.padding, root.maximumWidth)
            spacing: Theme.margin
        }
    }
    ScrollIndicator { content: content }
}
