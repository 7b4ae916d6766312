import QtQuick
import Ozel.Platform

// Wrapping text with the markup of the books.
LabelBase {
    id: label

    property alias color: item.color
    property alias linkColor: item.linkColor
    property alias font: item.font
    property alias lineHeight: item.lineHeight
    property alias horizontalAlignment: item.horizontalAlignment
    property alias maximumLineCount: item.maximumLineCount
    property alias elide: item.elide
    readonly property alias contentWidth: item.contentWidth

    textItem: item
    implicitHeight: item.implicitHeight

    Text {
        id: item
        width: label.width
        text: label.styledText
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
    }
}
