import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Learning
import Ozel.Platform
import Ozel.Theme

// A session: which cards, how many are left, the card and the two answers.
SceneObject {
    id: root

    readonly property alias controller: controller
    readonly property alias card: card
    readonly property color accent: Branding.selectionColorLearningCards

    objectName: "LearningSession"
    placement: SceneObject.Fill
    blocksPointer: true

    PanelFadeAlpha { id: panel }
    // The second tap of a double tap on the button that opened the session does not turn its first card.
    TapsAfterShow {}
    LearningCardsScreenController { id: controller; panel: panel; learningCardController: card.controller }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Rectangle {
        id: bar
        objectName: "SessionBar"
        width: parent.width
        height: Math.max(Theme.barHeight, texts.height + 2 * Theme.gap)
        color: Theme.surface

        // Over the card's column, so that the titles start where the card does.
        Item {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom }
            width: card.width

            Column {
                id: texts
                anchors { left: parent.left; right: quit.left; verticalCenter: parent.verticalCenter }

                PlainLabel {
                    objectName: "BookTitle"
                    width: parent.width
                    visible: text !== ""
                    text: controller.screenTitle
                    color: Theme.secondaryText
                    font: Theme.caption
                    maximumLineCount: 1
                }
                PlainLabel { objectName: "SessionTitle"; width: parent.width; text: controller.headerText; font: Theme.strong; maximumLineCount: 2 }
                PlainLabel { objectName: "CardsLeft"; width: parent.width; text: controller.cardsLeftText; color: Theme.secondaryText; font: Theme.small }
            }
            ActionButton {
                id: quit
                objectName: "QuitButton"
                anchors { right: parent.right; rightMargin: -Theme.gap; verticalCenter: parent.verticalCenter }
                kind: ActionButton.Flat
                icon: "close"
                text: Texts.learningQuit
                accent: Theme.text
                onClicked: controller.OnClickQuit()
            }
        }
        Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
    }

    // Between the bar and the answers pinned at the bottom, where a thumb reaches them. On a wide screen the card and
    // the answers stand together in the middle instead.
    readonly property bool answersUnderCard: width >= 600
    readonly property real room: height - bar.height - answers.height - Theme.section
    // The card with the answers under it, centred in the room they share, and never higher than the bar's edge.
    readonly property real block: card.height + 2 * card.turnRoom + answers.height

    Item {
        id: stage
        y: bar.height + (root.answersUnderCard ? (root.room + answers.height - root.block) / 2 : 0)
        width: parent.width
        height: root.answersUnderCard ? card.height + 2 * card.turnRoom : root.room

        LearningCard {
            id: card
            anchors.centerIn: parent
            // Room above and below for the edge that comes nearer as the card turns, less where the screen is short.
            readonly property real turnRoom: Math.min(Theme.wide, root.room / 10)

            width: Math.min(parent.width - 2 * Theme.margin, Theme.readingWidth)
            // As tall as its text, and at the least the shape of a small index card.
            height: Math.min(root.room - 2 * turnRoom, Math.max(Math.min(width * 0.6, 240), contentHeight))
            accent: root.accent
        }
    }

    Row {
        id: answers
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.answersUnderCard ? stage.y + stage.height : root.height - height - Theme.section
        height: Theme.touchTarget
        spacing: Theme.margin

        ActionButton {
            objectName: "NotKnownButton"
            width: Math.min((root.width - 3 * Theme.margin) / 2, 240)
            active: card.controller.answerButtonsShown
            kind: ActionButton.Outlined
            icon: "close"
            text: Texts.learningNotKnown
            accent: Theme.danger
            onClicked: card.controller.OnClickButtonKnowItNot()
        }
        ActionButton {
            objectName: "KnownButton"
            width: Math.min((root.width - 3 * Theme.margin) / 2, 240)
            active: card.controller.answerButtonsShown
            icon: "check"
            text: Texts.learningKnown
            accent: Theme.success
            onClicked: card.controller.OnClickButtonKnowIt()
        }
    }
}
