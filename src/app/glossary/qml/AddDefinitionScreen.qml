import QtQuick
import Ozel.Glossary
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme

// The editor of an own term: its title, its explanation and the chapter it belongs to.
ScreenPage {
    id: root

    readonly property alias controller: controller
    // The overlay with the chapters, which covers the header too.
    required property ChapterSelectionController chapterSelection

    objectName: "AddDefinitionScreen"
    color: Theme.surface

    AddDefinitionScreenView { controller: controller }
    AddDefinitionScreenController {
        id: controller
        titleInputField: title.field
        descriptionInputField: description.field
        chapterSelectionController: root.chapterSelection
    }
    // After the controller, which tells it whether the term is new.
    ScreenHeader { state: HeaderState.Close; title: controller.isNewDefinition ? "Neuer Begriff" : "Begriff bearbeiten" }

    // Each label stays close to its field, and the fields stand apart. On a short screen the labels stand beside
    // their fields, so that the button to save stays in sight.
    readonly property bool low: height < 480

    ScrollPage {
        id: form
        placement: SceneObject.Fill
        padding: root.low ? Theme.margin : Theme.section
        spacing: padding

        LabelledField {
            label: "Begriff"
            beside: root.low
            TextField { id: title; objectName: "TitleField"; width: parent.width; placeholder: "Wie heißt der Begriff?"; maximumLength: 200 }
        }
        LabelledField {
            label: "Erklärung"
            beside: root.low
            TextArea {
                id: description
                objectName: "DescriptionField"
                width: parent.width
                minimumHeight: (root.low ? 2 : 3) * Theme.touchTarget
                placeholder: "Was bedeutet er?"
            }
            // The line being typed stays in sight as the explanation grows.
            Connections {
                target: description.editor
                function onCursorRectangleChanged() {
                    const caret = description.editor.cursorRectangle
                    form.scrollRect.Reveal(description.editor, Qt.rect(caret.x, caret.y - Theme.margin, caret.width, caret.height + 2 * Theme.margin))
                }
            }
        }
        LabelledField {
            label: "Kapitel"
            beside: root.low
            visible: controller.hasChapters

            Pressable {
                objectName: "ChapterLine"
                active: controller.hasChapters
                width: parent.width
                height: Math.max(Theme.touchTarget, chapter.height + 2 * Theme.gap)
                radius: Theme.radius
                border.width: 1
                border.color: Theme.outline
                onClicked: controller.OnClickSelectChapters()

                PlainLabel {
                    id: chapter
                    anchors { left: parent.left; right: parent.right; margins: Theme.margin; rightMargin: 44; verticalCenter: parent.verticalCenter }
                    text: controller.chapterText
                }
                Icon { anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } name: "chevron-down" }
            }
        }
        // Under the fields, not under their labels.
        LabelledField {
            beside: root.low

            Column {
                width: parent.width
                spacing: Theme.margin

                ActionButton {
                    objectName: "SaveButton"
                    width: parent.width
                    text: "Speichern"
                    icon: "content-save"
                    interactable: controller.canSave
                    onClicked: controller.OnClickSave()
                }
                ActionButton {
                    objectName: "DeleteButton"
                    active: !controller.isNewDefinition
                    width: parent.width
                    kind: ActionButton.Outlined
                    accent: Theme.danger
                    text: "Löschen"
                    icon: "delete"
                    onClicked: controller.OnClickDelete()
                }
            }
        }
    }
}
