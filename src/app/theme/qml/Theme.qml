pragma Singleton
import QtQuick

// Colours, type and spacing. Lengths are in units of 1/160 inch, on a grid of 8.
QtObject {
    // The publisher's colour, and the colour in force: the Main scene binds that to the opened book's.
    readonly property color brand: "#002F6C"
    property color accent: brand

    readonly property color surface: "#FFFFFF"
    readonly property color background: "#F3F5F8"
    readonly property color field: "#E9EDF2"
    readonly property color divider: "#DDE2E8"
    readonly property color outline: "#8A94A0"
    readonly property color scrim: "#99101820"
    readonly property color text: "#18212B"
    readonly property color secondaryText: "#556170"
    readonly property color inverseText: "#FFFFFF"
    readonly property color danger: "#B3261E"
    readonly property color success: "#1B7340"
    readonly property color notice: "#FFC233"
    // Under controls over a picture: dark enough that white text keeps 4.5:1 over a white frame, pressed too.
    readonly property color controlScrim: "#B3000000"

    // A tint of its own colour over what is hovered or pressed, and the opacity of a control that cannot be used now:
    // both chosen so that the control's text and icons keep 4.5:1.
    readonly property real hoverTint: 0.06
    readonly property real pressedTint: 0.16
    readonly property real disabledOpacity: 0.7

    readonly property font display: Qt.font({ family: "Inter", pixelSize: 28, weight: Font.Bold })
    readonly property font headline: Qt.font({ family: "Inter", pixelSize: 22, weight: Font.Bold })
    readonly property font title: Qt.font({ family: "Inter", pixelSize: 18, weight: Font.DemiBold })
    readonly property font strong: Qt.font({ family: "Inter", pixelSize: 16, weight: Font.DemiBold })
    readonly property font body: Qt.font({ family: "Inter", pixelSize: 16 })
    readonly property font label: Qt.font({ family: "Inter", pixelSize: 14, weight: Font.DemiBold })
    readonly property font small: Qt.font({ family: "Inter", pixelSize: 14 })
    readonly property font caption: Qt.font({ family: "Inter", pixelSize: 12, weight: Font.Medium })
    readonly property real lineHeight: 1.2

    readonly property real tiny: 4
    readonly property real gap: 8
    readonly property real margin: 16
    readonly property real section: 24
    readonly property real wide: 32
    readonly property real radius: 12
    readonly property real touchTarget: 48
    readonly property real barHeight: 56

    // On a tablet, text and forms stay this narrow, and dialogs narrower still: about 70 characters of body text.
    readonly property real readingWidth: 560
    readonly property real dialogWidth: 400
}
