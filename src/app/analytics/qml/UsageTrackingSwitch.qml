import QtQuick
import Ozel.Analytics
import Ozel.Content
import Ozel.Platform
import Ozel.Theme

// The reader's switch for the usage statistics, on a card of its own.
SceneObject {
    id: root

    required property OzelAnalytics analytics

    objectName: "UsageTrackingSwitch"
    implicitHeight: card.height

    ButtonSwitchTrackingAllowed { labelYes: yes; labelNo: no; buttonSliderSwitch: slider.control; eventTracker: root.analytics }

    Card {
        id: card
        width: parent.width
        height: content.height + 2 * Theme.margin

        Column {
            id: content
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            PlainLabel { width: parent.width; font: Theme.title; text: Texts.trackingTitle }
            PlainLabel { width: parent.width; color: Theme.secondaryText; text: Texts.trackingText }

            Row {
                spacing: Theme.margin

                PlainLabel { id: no; objectName: "No"; anchors.verticalCenter: parent.verticalCenter; font: Theme.label; text: Texts.no1 }
                SlideSwitch { id: slider; objectName: "TrackingSlider" }
                PlainLabel { id: yes; objectName: "Yes"; anchors.verticalCenter: parent.verticalCenter; font: Theme.label; text: Texts.yes }
            }
        }
    }
}
