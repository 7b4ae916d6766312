import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Learning
import Ozel.Platform
import Ozel.Theme

// The offer to go on with the cards that the last session left open.
SceneObject {
    id: root

    required property LearningCardsSelectionScreenController controller
    readonly property alias view: view

    objectName: "Preselection"
    placement: SceneObject.Fill
    NavigationScreen { closePanelOnNavigateFrom: true }
    PanelFadeAlpha {}
    TapsAfterShow {}
    LearningCardsPreselectionScreen { id: view }

    EmptyState {
        anchors.centerIn: parent
        compact: root.height < 420
        icon: "cards-outline"
        title: Texts.learningContinueTitle
        text: Texts.learningContinueText

        Item { width: 1; height: Theme.gap }
        ActionButton {
            objectName: "ContinueButton"
            width: parent.width
            text: Texts.learningContinue
            icon: "play"
            onClicked: root.controller.OnClickContinueLastSession()
        }
        ActionButton {
            objectName: "NewSessionButton"
            width: parent.width
            kind: ActionButton.Outlined
            text: Texts.learningNewSession
            onClicked: root.controller.OnClickStartNewSession()
        }
    }
}
