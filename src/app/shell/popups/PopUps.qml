import QtQuick
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme

// The layer in which pop-ups open.
SceneObject {
    id: root

    readonly property alias controller: controller

    objectName: "PopUps"
    placement: SceneObject.Fill

    FeedbackPopUpsController {
        id: controller
        popUpsHolder: root
        feedbackPopUpTemplate: PopUp {}
        standardConfirmSprite: Icons.Sprite("check")
    }
}
