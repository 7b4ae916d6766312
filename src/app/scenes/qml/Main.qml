import QtQuick
import Ozel.Framework
import Ozel.Platform
import Ozel.Theme
import Ozel.Widgets

SceneObject {
    ServiceRegistry {
        instances: [
            navigation,
        ]
    }

    ScreenCanvas {
        ScreenValues {}

        Rectangle { anchors.fill: parent; color: Theme.background }

        SceneObject {
            objectName: "Screens"
            placement: SceneObject.Fill

            NavigationController { id: navigation; movePanelToTopOnShow: true; autoRegisterNavigationScreens: true }
        }
    }
}
