import QtQuick
import Ozel.Platform
import Ozel.Theme
import Ozel.Widgets

// A dot for each page of a Carousel. It is as wide as its dots.
SceneObject {
    readonly property alias pager: pager
    property alias pageCount: pager.pageCount
    property alias idleColor: pager.idleColor
    property alias selectedColor: pager.selectedColor

    GridLayoutGroup { cellSize: Qt.size(20, Theme.wide) }
    Pager {
        id: pager
        idleColor: Theme.outline
        selectedColor: Theme.brand
        pageIconTemplate: SceneObject {
            PagerIcon { selectorImage: dot }
            Rectangle { id: dot; anchors.centerIn: parent; width: 10; height: 10; radius: 5 }
        }
    }
}
