import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Learning
import Ozel.Platform
import Ozel.Theme

// The card: the term in front, its description behind. It turns in perspective, and the back is turned once more, so
// that its text reads the right way round; a long description scrolls.
SceneObject {
    id: root

    readonly property alias controller: controller
    property color accent: Theme.accent
    /// What the term in front and the whole description behind need, so that a short one does not stand on an empty
    /// card and a long term does not leave it.
    readonly property real contentHeight: Math.max(frontHeight, backTitle.height + description.height + 3 * Theme.margin + Theme.gap)
    readonly property real frontHeight: Theme.gap + termAtFullSize.height + hint.height + 3 * Theme.margin

    objectName: "LearningCard"

    LearningCardController { id: controller; descriptionScrollRect: back.scrollRect }

    transform: Rotation {
        origin { x: root.width / 2; y: root.height / 2 }
        axis { x: 0; y: 1; z: 0 }
        angle: controller.angle
    }

    Shadow {}

    Pressable {
        id: front
        objectName: "Front"
        anchors.fill: parent
        visible: controller.frontShown
        interactable: controller.interactable
        color: Theme.surface
        radius: Theme.radius
        border.color: Theme.divider
        tint: root.accent
        onClicked: controller.OnClickLearningCard()

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: Theme.gap
            radius: Theme.radius
            color: root.accent
        }
        // Between the coloured edge and the hint; a term too long for the card is set smaller.
        PlainLabel {
            id: term
            objectName: "Term"
            anchors {
                left: parent.left; right: parent.right; top: parent.top; bottom: hint.top
                leftMargin: Theme.wide; rightMargin: Theme.wide; topMargin: Theme.gap + Theme.margin; bottomMargin: Theme.margin
            }
            text: controller.title
            font: Theme.display
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.title.pixelSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        PlainLabel {
            id: termAtFullSize
            width: term.width
            visible: false
            text: term.text
            font: Theme.display
        }
        PlainLabel {
            id: hint
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            visible: controller.interactable
            text: Texts.learningTapToTurn
            color: Theme.secondaryText
            font: Theme.small
            horizontalAlignment: Text.AlignHCenter
        }
    }

    SceneObject {
        id: backFace
        objectName: "Back"
        anchors.fill: parent
        visible: !controller.frontShown
        transform: Rotation { origin.x: backFace.width / 2; axis { x: 0; y: 1; z: 0 } angle: 180 }

        Pressable {
            anchors.fill: parent
            interactable: controller.interactable
            color: Theme.surface
            radius: Theme.radius
            border.color: Theme.divider
            tint: root.accent
            onClicked: controller.OnClickLearningCard()
        }
        PlainLabel {
            id: backTitle
            objectName: "BackTitle"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            text: controller.title
            color: root.accent
            font: Theme.title
            maximumLineCount: 2
        }
        ScrollPage {
            id: back
            objectName: "Description"
            anchors { left: parent.left; right: parent.right; top: backTitle.bottom; bottom: parent.bottom; bottomMargin: Theme.gap }
            padding: Theme.margin

            // A tap on the text turns the card as well; a drag scrolls it.
            Pressable {
                width: parent.width
                height: Math.max(description.height, back.height - 2 * back.padding)
                interactable: controller.interactable
                tint: "transparent"
                onClicked: controller.OnClickLearningCard()

                BookLabel { id: description; width: parent.width; text: controller.description; lineHeight: Theme.lineHeight }
            }
        }
    }
}
