import QtQuick
import Ozel.Theme

// Text as it stands: it wraps, and elides when given a maximumLineCount.
Text {
    color: Theme.text
    font: Theme.body
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight
}
