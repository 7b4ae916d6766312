import QtQuick
import Ozel.Theme

Text {
    property string name
    property real size: 24

    width: size
    height: size
    text: Icons.Glyph(name)
    textFormat: Text.PlainText
    color: Theme.secondaryText
    font.family: Icons.family
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
