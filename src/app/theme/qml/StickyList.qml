import QtQuick
import Ozel.Platform
import Ozel.Theme
import Ozel.Widgets

// A list of StickySections or plain rows. Whoever changes them calls `layout.UpdateLayout()`. Rows that carry a
// ScrollRectContentObject are off while they are out of view.
SceneObject {
    property alias sections: content.data
    readonly property alias content: content
    readonly property alias scrollRect: scrollRect
    readonly property alias layout: layout
    readonly property alias focusSetter: focusSetter

    clip: true

    ScrollRect { id: scrollRect; content: content; horizontal: false }
    ScrollRectStickyViewport {}
    ScrollRectFocusSetter { id: focusSetter; scrollRect: scrollRect; focusMode: ScrollRectFocusSetter.TopToTop }

    SceneObject {
        id: content
        placement: SceneObject.Top

        SimpleLayoutGroup {
            id: layout
            childrenControlHeight: true
            resizeOnStart: true
            updateChildrenLayouts: SimpleLayoutGroup.ChildrenOfChildren
        }
        ScrollRectContentActiveStateHandler {}
    }
    ScrollIndicator { content: content; z: 10 }
}
