import QtQuick
import Ozel.Catalogue
import Ozel.Content
import Ozel.Framework
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme
import Ozel.Widgets

// The catalogue: every series in a row of covers. It is the app's start screen.
ScreenPage {
    id: root

    readonly property alias controller: controller
    property alias updateBooksController: controller.updateBooksController
    property alias mainHeaderView: controller.mainHeaderView
    property alias sideMenuUpdateAvailableIconPanel: controller.sideMenuUpdateAvailableIconPanel
    property alias buttonPublicationsUpdateAvailable: controller.buttonPublicationsUpdateAvailable

    objectName: "BookSelectionScreen"

    BookSelectionScreenView {}
    ScreenHeader { state: HeaderState.BookSelection; title: Texts.shellCatalogue }
    ScreenFpsSetter {}
    BookSelectionController {
        id: controller
        coverButtonsHolder: rows
        publicationButtonsPool: pool
        loadAvailableBooksButton: load
        noPublicationsAvailableText: empty
    }

    ScrollPage {
        id: rows
        objectName: "Rows"
        anchors.fill: parent
        padding: Theme.margin
        maximumWidth: Infinity

        SceneObject {
            width: parent.width
            height: column.height

            SimpleSceneObjectPool { id: pool; objectTemplate: SeriesRow { parent: column; fullWidth: column.width; viewHeight: rows.height } }

            Flow { id: column; width: parent.width; spacing: Theme.margin }
        }
    }

    SceneObject {
        id: empty
        objectName: "EmptyCatalogue"
        anchors.centerIn: parent
        width: parent.width
        height: state.height

        EmptyState {
            id: state
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "library-books"
            title: Texts.catalogueEmptyTitle
            text: Texts.catalogueEmptyText

            Item {
                width: parent.width
                height: Theme.touchTarget

                ActionButton {
                    id: load
                    objectName: "LoadBooks"
                    anchors.horizontalCenter: parent.horizontalCenter
                    accent: Theme.brand
                    icon: "cloud-download"
                    text: Texts.catalogueLoadBooks
                    onClicked: controller.OnClickLoadAvailablePublications()
                }
            }
        }
    }
}
