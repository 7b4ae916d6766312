import QtQuick
import Ozel.Platform
import Ozel.Widgets

// Covers the screen, in units of 1/160 inch.
SceneObject {
    readonly property alias scaler: scaler

    Canvas {}
    CanvasUIScaler { id: scaler; scalerMode: CanvasUIScaler.ConstantPhysicalSize }
}
