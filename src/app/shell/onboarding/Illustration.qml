import QtQuick
import Ozel.Platform

// A looping picture of the onboarding. The overlay plays the timeline while the page is in view; at its time 0 the
// picture must look complete, for that is how it slides in.
Item {
    id: root

    property alias duration: timeline.duration
    readonly property alias time: timeline.time
    // Falls to 0 at the end of a round, to take back what the round has shown.
    readonly property real lasting: 1 - ramp(duration - 0.5, duration)

    readonly property color teal: "#00695C"
    readonly property color ink: "#33414E"
    readonly property color pale: "#D5DEE5"

    function ramp(from: real, to: real): real { return timeline.Ramp(time, from, to) }

    anchors.fill: parent

    SceneObject { active: false; Timeline { id: timeline; loop: true } }
    Rectangle { anchors.centerIn: parent; width: 296; height: 296; radius: 148; color: "#E3EDF9" }
}
