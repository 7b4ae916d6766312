import QtQuick
import Ozel.Framework
import Ozel.Platform
import Ozel.Scenes
import Ozel.Sync
import Ozel.Theme
import Ozel.Widgets

SceneObject {
    // First, since others read the build mode when they wake.
    SceneObject {
        objectName: "AppSettings"
        AppSettings {}
    }

    UpdateCheck {}

    // What the app wants of the system's status bar, for the whole run.
    SceneObject {
        objectName: "StatusBar"
        StatusBarServiceView {}
    }

    // An object of its own, since it outlives this scene to wait for a late answer.
    SceneObject {
        objectName: "RemoteDpi"

        RemoteDeviceValuesLoader { id: deviceValues }
        ScreenValuesRemoteConfiguration { id: dpiStep; remoteDeviceValuesLoader: deviceValues }
    }

    SceneObject {
        objectName: "StartUp"

        AppInitializeController {
            id: chain
            AppInitializerCollection { AppInitializerCollectionLink { appInitializer: dpiStep } }
        }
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
