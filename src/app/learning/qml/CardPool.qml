import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Learning
import Ozel.Platform
import Ozel.Theme

// The card pool: which cards to learn.
SceneObject {
    id: root

    required property LearningCardsSelectionScreenController screen
    required property ChapterCollectionLearningModeSelection modeSelection
    readonly property alias controller: controller
    readonly property alias view: view

    objectName: "CardPool"
    placement: SceneObject.Fill
    NavigationScreen { closePanelOnNavigateFrom: true }
    PanelFadeAlpha {}
    TapsAfterShow {}
    LearningCardsChapterSelectionScreen { id: view }
    LearningCardsChapterSelectionController { id: controller; learningModeSelection: root.modeSelection }

    SubScreenBar {
        id: bar
        title: Texts.learningChooseCards
        backShown: root.screen.canNavigateBack
        onBackClicked: root.screen.OnClickBack()
    }

    ScrollPage {
        anchors { fill: parent; topMargin: bar.height }
        padding: Theme.margin
        spacing: Theme.section

        Card {
            width: parent.width
            height: choices.height
            clip: true

            Column {
                id: choices
                width: parent.width

                ChoiceRow { objectName: "AllChapters"; icon: "cards-outline"; title: Texts.learningAllChapters; onClicked: controller.SelectAllChapters() }
                ChoiceRow { objectName: "Favorites"; icon: "star-outline"; title: Texts.learningFavorites; onClicked: controller.SelectFavorites() }
                ChoiceRow { objectName: "OwnTerms"; icon: "pencil"; title: Texts.learningOwnTerms; bottomLine: false; onClicked: controller.SelectUserDefinedDefinitions() }
            }
        }

        Card {
            width: parent.width
            height: chapters.height
            visible: controller.rows.length > 0
            clip: true

            Column {
                id: chapters
                width: parent.width

                Repeater {
                    model: controller.rows

                    Column {
                        id: entry

                        required property cardPoolRow modelData
                        required property int index

                        width: chapters.width

                        Rectangle {
                            width: parent.width
                            height: heading.height + 2 * Theme.margin
                            visible: entry.modelData.headline
                            color: entry.modelData.color

                            PlainLabel {
                                id: heading
                                anchors { left: parent.left; right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }
                                text: entry.modelData.title
                                color: Theme.inverseText
                                font: Theme.strong
                                maximumLineCount: 2
                            }
                        }
                        ChoiceRow {
                            objectName: "Chapter"
                            visible: !entry.modelData.headline || entry.modelData.offersAll
                            title: entry.modelData.headline ? entry.modelData.subtitle : entry.modelData.title
                            subtitle: entry.modelData.headline ? "" : entry.modelData.subtitle
                            bottomLine: entry.modelData.bottomLine
                            onClicked: controller.SelectDefinitionCollectionButton(entry.index)
                        }
                    }
                }
            }
        }

        ActionButton {
            objectName: "ResetAll"
            anchors.horizontalCenter: parent.horizontalCenter
            kind: ActionButton.Flat
            icon: "backup-restore"
            text: Texts.learningResetAll
            onClicked: controller.ResetAllCards()
        }
    }
}
