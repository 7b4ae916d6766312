import QtQuick
import Ozel.Theme

// Shows at the right edge of its parent, a viewport, how far the content is scrolled.
Rectangle {
    required property Item content

    readonly property real hidden: content.height - parent.height

    x: parent.width - width - 2
    y: hidden > 1 ? (parent.height - height) * Math.max(0, Math.min(1, -content.y / hidden)) : 0
    width: Theme.tiny
    height: hidden > 1 ? Math.max(Theme.wide, parent.height * parent.height / content.height) : 0
    radius: width / 2
    color: Theme.outline
    opacity: 0.5
}
