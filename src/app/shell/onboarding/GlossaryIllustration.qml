import QtQuick
import Ozel.Content
import Ozel.Shell
import Ozel.Theme

// A term is searched for, unfolds its explanation, and gets a star.
Illustration {
    id: root

    readonly property real unfolded: ramp(1.9, 2.5) * lasting
    readonly property real starred: ramp(3, 3.3) * lasting

    duration: 5.5

    component Term: Rectangle {
        property alias text: label.text

        x: 52; width: 216; height: 48; radius: Theme.radius
        color: "white"
        border.color: Theme.divider

        PlainLabel { id: label; x: Theme.margin; y: 14; font: Theme.strong }
        Icon { x: 180; y: 12; name: "star-outline"; color: Theme.outline }
    }

    Rectangle {
        x: 36; y: 48; width: 248; height: 48; radius: 24
        color: "white"

        Shadow { z: -1; radius: parent.radius }
        Icon { x: 14; y: 12; name: "magnify"; color: root.teal }
        PlainLabel {
            id: typed
            x: 46; y: 14
            text: Texts.onboardingTerm1.slice(0, Math.round(Texts.onboardingTerm1.length * root.ramp(0.3, 1.7)))
            opacity: root.lasting
        }
        Rectangle { x: typed.x + typed.width + 2; y: 13; width: 2; height: 22; color: root.teal; opacity: 1 - root.ramp(1.8, 2) }
    }

    Term { y: 168; text: Texts.onboardingTerm2; opacity: 1 - root.unfolded }
    Term { y: 224; text: Texts.onboardingTerm3; opacity: 1 - root.unfolded }
    Term {
        y: 112
        height: 48 + 88 * root.unfolded
        text: Texts.onboardingTerm1
        clip: true

        Icon { x: 180; y: 12; name: "star"; color: Theme.notice; scale: 1.25 * root.starred }
        PlainLabel { x: Theme.margin; y: 50; width: 184; text: Texts.onboardingExplanation; color: Theme.secondaryText; font: Theme.small; lineHeight: Theme.lineHeight }
    }
}
