import QtQuick
import Ozel.Glossary
import Ozel.Platform
import Ozel.Theme

// The topics at the side of a list. A finger sliding along it jumps from section to section, and a bubble shows where.
SceneObject {
    id: root

    readonly property alias view: view
    readonly property real maximumEntryHeight: 22
    readonly property real entryHeight: Math.min(maximumEntryHeight, height / Math.max(1, view.titles.length))
    // Where the entries are too close to be read, only every so many is labelled, and a dot stands between; a finger
    // still reaches each one.
    readonly property int labelEvery: entryHeight >= 15 ? 1 : Math.ceil(24 / Math.max(1, entryHeight))

    objectName: "TopicBar"
    width: 28

    ScrollBarTopicsView { id: view; maximumEntryHeight: root.maximumEntryHeight; bubbleSize: 56 }

    Column {
        width: parent.width
        Repeater {
            model: view.titles
            Item {
                required property int index
                required property string modelData
                width: root.width
                height: root.entryHeight

                readonly property bool labelled: index % root.labelEvery === 0

                Icon {
                    anchors.centerIn: parent
                    visible: parent.labelled && view.icons[index] !== ""
                    name: view.icons[index]
                    size: Math.min(16, root.entryHeight * root.labelEvery)
                    color: Theme.accent
                }
                Text {
                    anchors.centerIn: parent
                    visible: parent.labelled && view.icons[index] === ""
                    text: modelData
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: Theme.accent
                }
                Rectangle {
                    // Half way between two labels.
                    anchors { centerIn: parent; verticalCenterOffset: (root.labelEvery % 2) * root.entryHeight / 2 }
                    visible: root.labelEvery > 1 && index % root.labelEvery === Math.floor(root.labelEvery / 2)
                    width: 4
                    height: 4
                    radius: 2
                    color: Theme.accent
                }
            }
        }
    }

    Rectangle {
        objectName: "TopicBubble"
        x: -width - Theme.gap
        y: view.bubbleY
        width: 56
        height: 56
        radius: 28
        color: Theme.accent
        visible: view.bubbleVisible

        Icon { anchors.centerIn: parent; visible: view.bubbleIcon !== ""; name: view.bubbleIcon; size: 28; color: Theme.inverseText }
        Text {
            anchors.centerIn: parent
            visible: view.bubbleIcon === ""
            text: view.bubbleText
            textFormat: Text.PlainText
            font: Theme.headline
            color: Theme.inverseText
        }
    }
}
