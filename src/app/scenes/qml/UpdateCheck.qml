import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Platform
import Ozel.Theme

// Offers testers a newer build, over whatever scene is open. It removes itself in RELEASE.
SceneObject {
    objectName: "UpdateCheck"
    placement: SceneObject.Fill

    AppVersionChecker { id: checker; appName: "ozel"; dialogPanel: panel }
    AppVersionCheckerBranches {
        BranchInfo { buildMode: AppSettings.DEVELOPMENT; branch: "develop" }
        BranchInfo { buildMode: AppSettings.TEST; branch: "test" }
        BranchInfo { buildMode: AppSettings.PREVIEW; branch: "preview" }
    }

    ScreenCanvas {
        SceneObject {
            objectName: "UpdateDialog"
            placement: SceneObject.Fill
            blocksPointer: true
            PanelFadeAlpha { id: panel }

            Rectangle { anchors.fill: parent; color: Theme.scrim }

            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.section, Theme.dialogWidth)
                height: content.height
                radius: Theme.section
                color: Theme.surface

                Column {
                    id: content
                    x: Theme.section
                    width: parent.width - 2 * x
                    topPadding: Theme.section
                    bottomPadding: Theme.margin
                    spacing: Theme.gap

                    PlainLabel { width: parent.width; text: Texts.newAppVersion; color: Theme.accent; font: Theme.title }
                    PlainLabel { width: parent.width; bottomPadding: Theme.margin; text: checker.versionText }
                    ActionButton {
                        objectName: "Download"
                        width: parent.width
                        text: Texts.download
                        onClicked: checker.DownloadNewVersion()
                    }
                    ActionButton {
                        objectName: "Close"
                        width: parent.width
                        kind: ActionButton.Flat
                        text: Texts.notNow
                        onClicked: checker.CloseDialog()
                    }
                }
            }
        }
    }
}
