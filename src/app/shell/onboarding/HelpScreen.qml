import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme

// Lies over the current screen, outside the navigation's stack: whoever wants it shows and hides its panel.
SceneObject {
    id: root

    readonly property alias panel: panel
    readonly property bool onLastPage: paged.grid.currentIndex === paged.pageCount - 1

    objectName: "HelpScreen"
    placement: SceneObject.Fill
    blocksPointer: true

    PanelFadeAlpha { id: panel; onShowStarted: header.SetState(); onHideStarted: header.SetToFormerState() }
    MainHeaderStateSetter { id: header; state: HeaderState.Close; title: Texts.shellHelp }
    HelpScreenView {}
    HelpScreenController {
        helpScreenPanel: panel
        pagesHolder: paged.pagesHolder
        scrollRectGrid: paged.grid
        pager: paged.pager
        imagesToLoadCount: paged.pageCount
        resourcesHelpScreensPath: "help/page"
    }

    component HelpPage: ExplanationPage {
        large: Math.min(width, height) >= 600

        Picture { objectName: "Picture"; anchors.fill: parent }
    }

    Rectangle { anchors.fill: parent; color: Theme.surface }

    PagedView {
        id: paged
        anchors.fill: parent

        pages: [
            HelpPage { title: Texts.helpTitle1; text: Texts.helpText1 },
            HelpPage { title: Texts.helpTitle2; text: Texts.helpText2 },
            HelpPage { title: Texts.helpTitle3; text: Texts.helpText3 },
            HelpPage { title: Texts.helpTitle4; text: Texts.helpText4 },
            HelpPage { title: Texts.helpTitle5; text: Texts.helpText5 },
            HelpPage { title: Texts.helpTitle6; text: Texts.helpText6 }
        ]
        buttons: [
            ActionButton {
                anchors.fill: parent
                active: !root.onLastPage
                kind: ActionButton.Outlined
                text: Texts.shellNext
                onClicked: paged.grid.MoveToNextAnimated()
            },
            ActionButton { anchors.fill: parent; active: root.onLastPage; text: Texts.shellDone; onClicked: panel.Hide() }
        ]
    }
}
