import QtQuick
import Ozel.Framework
import Ozel.Media
import Ozel.Platform

// A column of pooled media entries, as tall as they are together. A MediaTopicListView or a SubmenuMediaList fills it.
SceneObject {
    readonly property alias pool: pool

    implicitHeight: column.height

    SimpleSceneObjectPool { id: pool; objectTemplate: MediaEntry { parent: column; width: column.width } }

    Column { id: column; width: parent.width }
}
