import QtQuick
import Ozel.Theme

// Pages to swipe through, over their dots and a place for the button that leads on.
Item {
    id: root

    property alias pages: carousel.pages
    // Each fills the place.
    property alias buttons: buttonPlace.data
    readonly property int pageCount: carousel.content.children.length
    readonly property alias pagesHolder: carousel.content
    readonly property alias grid: carousel.grid
    readonly property alias pager: dots.pager

    readonly property bool roomy: height > 560

    Carousel { id: carousel; objectName: "Pages"; width: root.width; height: dots.y }

    PageDots {
        id: dots
        anchors { horizontalCenter: parent.horizontalCenter; bottom: buttonPlace.top; bottomMargin: root.roomy ? Theme.margin : 0 }
        pageCount: root.pageCount
        idleColor: "#B6C4CC"
        selectedColor: Theme.brand
    }

    Item {
        id: buttonPlace
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.roomy ? Math.max(Theme.wide, root.height / 16) : Theme.gap }
        width: Math.min(root.width - 2 * Theme.wide, Theme.dialogWidth)
        height: Theme.touchTarget
    }
}
