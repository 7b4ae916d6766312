import Ozel.Platform
import Ozel.Widgets

// The part of a full-screen parent that no notch or system bar covers.
SceneObject {
    placement: SceneObject.Fill

    SafeAreaHelper {}
}
