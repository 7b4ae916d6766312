import QtQuick
import Ozel.Theme

// The app's mark: an open book in a viewfinder.
Rectangle {
    id: root

    property real size: 96
    property color ink: Theme.inverseText

    width: size
    height: size
    radius: size / 4
    color: Theme.brand

    Icon { anchors.centerIn: parent; name: "crop-free"; size: Math.round(root.size * 0.88); color: root.ink; opacity: 0.55 }
    Icon { anchors.centerIn: parent; name: "book-open-page-variant"; size: Math.round(root.size * 0.42); color: root.ink }
}
