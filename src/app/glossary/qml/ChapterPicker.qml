import QtQuick
import Ozel.Framework
import Ozel.Glossary
import Ozel.Platform
import Ozel.Theme
import Ozel.Widgets

// The chapters to file an own term under, over the editor.
SceneObject {
    id: root

    readonly property alias controller: controller
    readonly property alias panel: panel

    objectName: "ChapterPicker"
    placement: SceneObject.Fill
    blocksPointer: true

    PanelFadeAlpha { id: panel }
    // The second tap of a double tap on the chapter line neither picks a chapter nor closes the picker.
    TapsAfterShow {}
    ChapterSelectionController { id: controller; panel: panel; toggleGroup: group; rowPool: pool }
    ToggleGroup { id: group }
    Button { onClicked: controller.Close() }

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    SceneObject {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.section, Theme.dialogWidth)
        height: Math.min(parent.height - 4 * Theme.section, heading.height + list.contentHeight + 2 * Theme.margin)
        blocksPointer: true

        Card { anchors.fill: parent }
        PlainLabel {
            id: heading
            // In line with the rows' texts below.
            x: Theme.gap + Theme.margin
            y: Theme.margin
            width: parent.width - 2 * x
            text: "Kapitel wählen"
            font: Theme.title
        }
        ScrollPage {
            id: list
            anchors { fill: parent; topMargin: heading.y + heading.height; bottomMargin: Theme.gap }
            padding: Theme.gap
            spacing: 0

            SceneObject {
                width: parent.width
                height: rows.height

                SimpleSceneObjectPool { id: pool; objectTemplate: ChapterRow { parent: rows } }
                Column { id: rows; width: parent.width }
            }
        }
    }
}
