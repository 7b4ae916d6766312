import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme

SceneObject {
    id: root

    required property bool large

    objectName: "OnBoarding"
    placement: SceneObject.Fill
    blocksPointer: true

    PanelFadeAlpha { id: panel; isOpenOnStart: true }
    OnBoardingOverlayAnimationController {
        id: controller
        pager: paged.pager
        scrollRectGrid: paged.grid
        pagesHolder: paged.pagesHolder
        onBoardingPanel: panel
        buttonLetsStartPanel: startPanel
    }

    Rectangle { anchors.fill: parent; color: Theme.surface }

    SafeArea {
        PagedView {
            id: paged
            anchors.fill: parent

            pages: [
                ExplanationPage { large: root.large; title: Texts.onboardingTitle1; text: Texts.onboardingText1; BooksIllustration {} },
                ExplanationPage { large: root.large; title: Texts.onboardingTitle2; text: Texts.onboardingText2; ScanIllustration {} },
                ExplanationPage { large: root.large; title: Texts.onboardingTitle3; text: Texts.onboardingText3; GlossaryIllustration {} },
                ExplanationPage { large: root.large; title: Texts.onboardingTitle4; text: Texts.onboardingText4; CardsIllustration {} }
            ]
            buttons: [
                ActionButton {
                    objectName: "Next"
                    anchors.fill: parent
                    active: !startPanel.isOpen
                    kind: ActionButton.Outlined
                    accent: Theme.brand
                    text: Texts.shellNext
                    onClicked: paged.grid.MoveToNextAnimated()
                },
                ActionButton {
                    objectName: "Start"
                    anchors.fill: parent
                    accent: Theme.brand
                    text: Texts.onboardingStart
                    onClicked: controller.OnClickButtonStart()

                    PanelFadeAlpha { id: startPanel }
                }
            ]
        }
    }
}
