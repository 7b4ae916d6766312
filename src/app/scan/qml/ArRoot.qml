import QtQuick
import Ozel.Platform
import Ozel.Scan

// Carries the AR objects of one page.
SceneObject {
    objectName: "ArContentRoot"

    Transform3D {}
    ArContentRoot {}
}
