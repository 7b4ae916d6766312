import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Learning
import Ozel.Platform
import Ozel.Theme

// How to learn the chosen cards: by the learning system, all of them, or one learning box.
SceneObject {
    id: root

    required property LearningCardsSelectionScreenController screen
    readonly property alias controller: controller
    readonly property alias view: view

    objectName: "LearningMode"
    placement: SceneObject.Fill
    NavigationScreen { closePanelOnNavigateFrom: true }
    PanelFadeAlpha {}
    TapsAfterShow {}
    LearningModeSelectionScreen { id: view }
    ChapterCollectionLearningModeSelection { id: controller }

    SubScreenBar {
        id: bar
        overline: controller.bookTitle
        title: controller.chapterTitle
        backShown: root.screen.canNavigateBack
        onBackClicked: root.screen.OnClickBack()
    }

    EmptyState {
        anchors { centerIn: parent; verticalCenterOffset: bar.height / 2 }
        visible: controller.cardCount === 0
        compact: root.height - bar.height < 300
        icon: "cards-outline"
        title: Texts.learningNoCardsTitle
        text: Texts.learningNoCardsText
    }

    ScrollPage {
        anchors { fill: parent; topMargin: bar.height }
        active: controller.cardCount > 0
        padding: Theme.margin
        spacing: Theme.margin

        PlainLabel { width: parent.width; text: Texts.learningChooseMode; color: Theme.secondaryText; font: Theme.label }
        Card {
            width: parent.width
            height: modes.height
            clip: true

            Column {
                id: modes
                width: parent.width

                ChoiceRow {
                    objectName: "LearningSystem"
                    icon: "school"
                    title: Texts.learningSystem
                    subtitle: controller.learningSystemSubtitle
                    onClicked: controller.OnClickLearnModeLearingSystem()
                }
                ChoiceRow {
                    objectName: "AllCards"
                    icon: "cards-outline"
                    title: Texts.learningAllCards
                    subtitle: controller.allCardsSubtitle
                    bottomLine: false
                    onClicked: controller.OnClickLearnModeAllCards()
                }
            }
        }

        PlainLabel { width: parent.width; text: Texts.learningByBox; color: Theme.secondaryText; font: Theme.label }
        Card {
            width: parent.width
            height: boxes.height
            clip: true

            Column {
                id: boxes
                width: parent.width

                Repeater {
                    model: controller.groups

                    ChoiceRow {
                        required property learningModeGroup modelData
                        required property int index

                        objectName: "Box"
                        title: modelData.title
                        subtitle: modelData.count
                        bottomLine: index < controller.groups.length - 1
                        onClicked: controller.OnClickLearnModeKnown(index)
                    }
                }
            }
        }

        ActionButton {
            objectName: "Reset"
            anchors.horizontalCenter: parent.horizontalCenter
            kind: ActionButton.Flat
            icon: "backup-restore"
            text: Texts.learningReset
            onClicked: controller.ResetCards()
        }
    }
}
