import QtQuick
import Ozel.Platform
import Ozel.Shell

// Destroys itself once the reader has seen it.
SceneObject {
    readonly property alias controller: controller

    placement: SceneObject.Fill

    OnBoardingOverlayController {
        id: controller
        phoneTemplate: Qt.resolvedUrl("OnBoardingPhone.qml")
        tabletTemplate: Qt.resolvedUrl("OnBoardingTablet.qml")
    }
}
