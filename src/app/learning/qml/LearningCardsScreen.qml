import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Glossary
import Ozel.Learning
import Ozel.Platform
import Ozel.Theme

// The learning cards of the opened book: the offer to continue, the card pool and the learning modes, and over them
// the session.
ScreenPage {
    id: root

    required property GlossaryController glossary
    readonly property alias controller: controller

    objectName: "LearningCardsScreen"

    LearningCardsSelectionScreenView {}
    LearningCardsSelectionScreenController {
        id: controller
        glossary: root.glossary
        panel: selection
        subNavigationController: subNavigation
        chapterSelection: cardPool.controller
        learningModeSelection: learningMode.controller
        learningCardsScreenController: session.controller
    }

    SceneObject {
        objectName: "LearningSelection"
        placement: SceneObject.Fill
        PanelFadeAlpha { id: selection }
        SubNavigationController {
            id: subNavigation
            navigationViews: [preselection.view, cardPool.view, learningMode.view]
            canNavigateBackWithLastScreen: false
        }

        Preselection { id: preselection; controller: root.controller }
        CardPool { id: cardPool; screen: root.controller; modeSelection: learningMode.controller }
        LearningModeScreen { id: learningMode; screen: root.controller }
    }

    LearningSession { id: session }
}
