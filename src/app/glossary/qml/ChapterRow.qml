import QtQuick
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme
import Ozel.Widgets

// A chapter to pick, or the title of a book above its chapters.
Pressable {
    id: root

    width: parent ? parent.width : 0
    height: Math.max(Theme.touchTarget, label.height + 2 * Theme.gap)
    interactable: toggle.enabled
    onClicked: toggle.OnClick()

    TextToggle { id: textToggle; toggle: toggle; selectionIconGroup: marks }
    Toggle {
        id: toggle
        highlightMode: Toggle.SelectedObjectOnOff
        selectedObject: check
        onToggleChanged: (changed) => textToggle.OnSelectionChanged(changed.isSelected)
    }

    RichLabel {
        id: label
        anchors { left: parent.left; right: marks.left; leftMargin: Theme.margin; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        text: textToggle.text
        font: Theme.body
        color: Theme.text
    }
    SceneObject {
        id: marks
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 24
        height: 24

        Icon { anchors.centerIn: parent; name: "radiobox-blank"; color: Theme.outline }
        SceneObject { id: check; anchors.fill: parent; Icon { anchors.centerIn: parent; name: "radiobox-marked"; color: Theme.accent } }
    }
}
