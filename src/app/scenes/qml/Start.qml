import QtQuick
import Ozel.Framework
import Ozel.Platform
import Ozel.Scenes
import Ozel.Theme

SceneObject {
    // First, since others read the build mode when they wake.
    SceneObject {
        objectName: "AppSettings"
        AppSettings {}
    }

    SceneObject {
        objectName: "StartUp"

        AppInitializeController { id: chain }
        AppInitialzedSceneChanger {
            appInitializeController: chain
            sceneToLoadAfterInitSuccess: "Main"
            sceneToLoadAfterInitFailedWithoutBreak: "Main"
            sceneToLoadAfterInitFailedWithBreak: "Main"
        }
    }

    ScreenCanvas {
        objectName: "Splash"
        Splash {}
    }
}
