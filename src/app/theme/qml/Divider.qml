import QtQuick
import Ozel.Theme

Rectangle {
    implicitHeight: 1
    color: Theme.divider
}
