import QtQuick
import Ozel.Platform
import Ozel.Widgets

// Pages to swipe through, each a scene object that is given the carousel's size. It leaves the wheel alone.
SceneObject {
    id: root

    property alias pages: content.data
    readonly property alias content: content
    readonly property alias scrollRect: scrollRect
    readonly property alias grid: grid

    clip: true

    ScrollRectExtended { id: scrollRect; content: content; vertical: false; wheelStep: 0 }
    ScrollRectGrid { id: grid; snapToGrid: true }
    ScrollRectGridGridLayoutResizer { sizeSetterRT: root; gridLayoutGroup: layout; scrollRectGrid: grid }

    SceneObject {
        id: content
        GridLayoutGroup { id: layout }
    }
}
