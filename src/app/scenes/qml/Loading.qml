import QtQuick
import Ozel.Framework
import Ozel.Platform
import Ozel.Scenes
import Ozel.Theme

// Covers a change of scenes.
SceneObject {
    z: 100

    SceneLoader { panel: panel }

    ScreenCanvas {
        SceneObject {
            objectName: "LoadingScreen"
            placement: SceneObject.Fill
            blocksPointer: true

            PanelFadeAlpha { id: panel }
            Splash {}
        }
    }
}
