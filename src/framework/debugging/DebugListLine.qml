import QtQuick
import Ozel.Platform
import Ozel.Framework

SceneObject {
    id: row

    component Cell: Text {
        font { family: "Arial"; pixelSize: 20 }
        textFormat: Text.PlainText
    }

    objectName: "DebugListLine"
    width: parent ? parent.width : 0
    height: 25

    ScreenLogListLine { id: line }
    LayoutElement { preferredHeight: 25 }

    Cell { objectName: "KeyText"; width: 0.3 * row.width; text: line.key }
    Cell { objectName: "ValueObj"; x: 0.3 * row.width; width: 0.7 * row.width; text: line.value }
}
