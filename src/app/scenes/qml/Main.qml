import QtQuick
import Ozel.Content
import Ozel.Framework
import Ozel.Glossary
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme
import Ozel.Widgets

// The app. What stands later on the canvas lies on top.
SceneObject {
    ServiceRegistry {
        instances: [
            navigation,
            content,
            appMode,
            header.view,
            popUps.controller,
            contextMenus.controller,
        ]
    }

    SceneObject { LanguageInitializer { fallbackLanguage: "de"; languageXmlResourcesPath: "language" } }
    ContentController { id: content }
    GlossaryController {
        contentController: content
        definitionsScreenController: definitions.controller
        favoritesScreenController: favorites.controller
        addDefinitionScreenController: addDefinition.controller
    }
    Binding { target: Theme; property: "accent"; value: header.view.appModeColor }

    BookScreens {
        id: bookScreens
        navigation: navigation
        definitions: definitions.screen
        favorites: favorites.screen
    }

    AppModeController {
        id: appMode
        panelLoading: bookLoading.panel
        mainHeaderView: header.view
        mainHeaderBookModeButtonsView: header.bookButtonsView
        contentController: content
        screens: bookScreens
    }

    BackButtonController {
        id: backKey
        onBoardingOverlayController: onBoarding ? onBoarding.controller : null
        feedbackPopUps: popUps.controller
        contextMenus: contextMenus.controller
        sideMenuController: sideMenu.controller
        helpScreenPanel: help.panel
        chapterSelectionOverlayPanel: chapterPicker.panel
        definitionsScreenController: definitions.controller
        favoritesScreenController: favorites.controller
        navigationController: navigation
    }

    ScreenCanvas {
        ScreenValues {}

        Rectangle { anchors.fill: parent; color: Theme.background }

        SafeArea {
            Item {
                anchors { fill: parent; topMargin: header.height }

                // A screen with the book buttons above it sets `topInset: header.bookButtonsHeight`.
                SceneObject {
                    objectName: "Screens"
                    placement: SceneObject.Fill

                    NavigationController { id: navigation; movePanelToTopOnShow: true; autoRegisterNavigationScreens: true }

                    AboutAppScreen { id: aboutApp }
                    AboutUsScreen { id: aboutUs }
                    DataProtectionScreen { id: dataProtection }
                    DefinitionsScreen { id: definitions; topInset: header.bookButtonsHeight }
                    FavoritesScreen { id: favorites; topInset: header.bookButtonsHeight }
                    AddDefinitionScreen { id: addDefinition; chapterSelection: chapterPicker.controller }
                }

                HelpScreen { id: help }

                SideMenu {
                    id: sideMenu
                    headerView: header.view
                    navigation: navigation
                    aboutAppScreen: aboutApp.screen
                    aboutUsScreen: aboutUs.screen
                    dataProtectionScreen: dataProtection.screen
                    onHelpClicked: help.panel.Show()
                }
            }

            Header {
                id: header
                screens: bookScreens
                onMenuClicked: sideMenu.controller.OpenSideMenu()
                onBackClicked: backKey.OnBackButtonClicked()
            }
        }

        // What covers the whole screen, header and all. Each keeps its controls in a SafeArea of its own.
        SceneObject {
            objectName: "Overlays"
            placement: SceneObject.Fill

            BookLoadingPanel { id: bookLoading; appMode: appMode }
            ChapterPicker { id: chapterPicker }
        }

        ContextMenus { id: contextMenus }
        PopUps { id: popUps }
        OnBoarding { id: onBoarding }
    }
}
