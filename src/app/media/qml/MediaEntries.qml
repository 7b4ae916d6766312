import QtQuick
import Ozel.Framework
import Ozel.Media
import Ozel.Platform

// A column of pooled media entries, as tall as they are together. A MediaTopicListView or a SubmenuMediaList fills it.
SceneObject {
    id: root

    readonly property alias pool: pool

    // An entry's player has appeared below it.
    signal entryOpened(Item entry)

    implicitHeight: column.height

    SimpleSceneObjectPool { id: pool; objectTemplate: MediaEntry {
        id: entry
        parent: column
        width: column.width
        onControlsShown: root.entryOpened(entry)
    } }

    Column { id: column; width: parent.width }
}
