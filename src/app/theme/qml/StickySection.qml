import QtQuick
import Ozel.Platform
import Ozel.Theme
import Ozel.Widgets

// A title over rows, for a StickyList. A headline stays at the top with the title of the current section under it.
// Each row has `placement: SceneObject.Top` and a height.
SceneObject {
    id: root

    property alias title: label.text
    property bool isHeadline
    property alias rows: rowHolder.data
    readonly property alias rowHolder: rowHolder
    readonly property alias sticky: sticky

    placement: SceneObject.Top

    SimpleLayoutGroup { childrenControlHeight: true; allowUpdateByParent: true }
    ScrollRectStickyContent { id: sticky; sourceParent: home; stickyContent: header; priority: root.isHeadline ? 1 : 0 }

    SceneObject {
        id: home
        placement: SceneObject.Top
        height: header.height

        SceneObject {
            id: header
            objectName: root.objectName + "Header"
            placement: SceneObject.Top
            height: root.isHeadline ? Theme.touchTarget : Theme.wide

            // Takes the taps that would otherwise reach a row hidden beneath it.
            Button {}
            Rectangle { anchors.fill: parent; color: root.isHeadline ? Theme.surface : Theme.field }
            PlainLabel {
                id: label
                anchors { left: parent.left; right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }
                font: root.isHeadline ? Theme.title : Theme.label
                color: root.isHeadline ? Theme.text : Theme.secondaryText
                maximumLineCount: 1
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.accent; visible: root.isHeadline }
        }
    }

    SceneObject {
        id: rowHolder
        placement: SceneObject.Top
        SimpleLayoutGroup { childrenControlHeight: true; allowUpdateByParent: true }
    }
}
