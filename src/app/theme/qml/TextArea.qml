import QtQuick
import Ozel.Theme

// Several lines of plain text; it grows with them. C++ talks to `field`.
FieldFrame {
    readonly property alias text: input.text
    property real minimumHeight: 3 * Theme.touchTarget

    implicitHeight: Math.max(minimumHeight, input.height + 2 * input.y)
    editor: input

    TextEdit {
        id: input
        x: Theme.margin
        y: 14
        width: parent.width - 2 * x
        color: Theme.text
        font: Theme.body
        selectionColor: Theme.accent
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        activeFocusOnTab: true
    }
}
