import QtQuick
import Ozel.Catalogue
import Ozel.Platform
import Ozel.Theme

// A series under its heading, across the whole width; or a single book without one, which leaves room beside it for
// the next.
SceneObject {
    id: root

    // Of the list that holds the rows.
    property real fullWidth: 360
    readonly property int columns: Math.max(2, Math.floor((fullWidth + Theme.margin) / (160 + Theme.margin)))
    readonly property real cellWidth: Math.floor((fullWidth - (columns - 1) * Theme.margin) / columns)
    readonly property bool headed: view.seriesTitle !== ""

    objectName: "Series"
    width: headed ? fullWidth : Math.min(fullWidth, view.bookCount * (cellWidth + Theme.margin) - Theme.margin)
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

        PlainLabel {
            objectName: "SeriesTitle"
            width: parent.width
            visible: root.headed
            topPadding: Theme.margin
            text: view.seriesTitle
            color: view.color
            font: Theme.headline
            maximumLineCount: 2
        }

        SceneObject {
            id: holder
            width: parent.width
            height: flow.height

            Flow { id: flow; width: parent.width; spacing: Theme.margin }
        }
    }
}
