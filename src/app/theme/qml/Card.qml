import QtQuick
import Ozel.Theme

Rectangle {
    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.divider
}
