import QtQuick
import Ozel.Catalogue
import Ozel.Platform
import Ozel.Theme

// A series under its heading, or a single book without one; each as wide as its covers, so that what follows stands
// beside it while there is room. Every entry of a line keeps the room of the line's tallest heading above its covers,
// so that the covers of a line stand at one height.
SceneObject {
    id: root

    // Of the list that holds the rows.
    property real fullWidth: 360
    // Of the view that shows the rows: on a low screen, as a turned phone, the covers are narrower, so that a whole
    // cover fits in it.
    property real viewHeight: 800
    readonly property real narrowestCell: Math.min(160, Math.max(112, viewHeight * 0.42))
    readonly property int columns: Math.max(2, Math.floor((fullWidth + Theme.margin) / (narrowestCell + Theme.margin)))
    readonly property real cellWidth: Math.floor((fullWidth - (columns - 1) * Theme.margin) / columns)
    readonly property bool headed: view.seriesTitle !== ""
    readonly property real headingHeight: headed ? title.implicitHeight + rule.height : 0
    readonly property real lineHeadingHeight: {
        const entries = parent ? parent.children : []
        let tallest = 0
        for (let i = 0; i < entries.length; ++i) {
            const entry = entries[i]
            if (entry.visible && entry.y === y && entry.headingHeight !== undefined)
                tallest = Math.max(tallest, entry.headingHeight)
        }
        return tallest
    }

    objectName: "Series"
    width: Math.min(fullWidth, view.bookCount * (cellWidth + Theme.margin) - Theme.margin)
    height: column.height

    PublicationSeriesView {
        id: view
        buttonsHolder: holder
        buttonTemplate: CoverButton { parent: flow; width: root.cellWidth }
    }

    Column {
        id: column
        width: parent.width
        spacing: Theme.margin

        // A rule in the series' colour under its heading shows which covers belong to it.
        Item {
            width: parent.width
            height: root.lineHeadingHeight
            visible: height > 0

            PlainLabel {
                id: title
                objectName: "SeriesTitle"
                anchors.bottom: rule.top
                width: parent.width
                visible: root.headed
                topPadding: Theme.margin
                bottomPadding: Theme.gap
                text: view.seriesTitle
                color: view.color
                font: Theme.headline
                maximumLineCount: 2
            }
            Rectangle { id: rule; anchors.bottom: parent.bottom; width: parent.width; height: 2; color: view.color; visible: root.headed }
        }

        SceneObject {
            id: holder
            width: parent.width
            height: flow.height

            Flow { id: flow; width: parent.width; spacing: Theme.margin }
        }
    }
}
