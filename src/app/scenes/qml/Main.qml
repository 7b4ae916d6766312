import QtQuick
import Ozel.AR
import Ozel.Analytics
import Ozel.Catalogue
import Ozel.Content
import Ozel.Framework
import Ozel.Media
import Ozel.Glossary
import Ozel.Learning
import Ozel.Platform
import Ozel.Scan
import Ozel.Scenes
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
            downloads.controller,
            catalogueUpdate.controller,
        ]
    }

    SceneObject { objectName: "FileSync"; FileSyncWrapper {} }
    SceneObject {
        UpdateController { id: updates }
        PublicationUpdateChecker {}
    }

    SceneObject { LanguageInitializer { fallbackLanguage: "de"; languageXmlResourcesPath: "language" } }
    SceneObject { EventSystem {} StandaloneInputModule {} TouchInputModule {} EventSystemDragThresholdSetter {} }
    ContentController { id: content }
    GlossaryController {
        id: glossary
        contentController: content
        definitionsScreenController: definitions.controller
        favoritesScreenController: favorites.controller
        addDefinitionScreenController: addDefinition.controller
    }
    Binding { target: Theme; property: "accent"; value: header.view.appModeColor }

    BookScreens {
        id: bookScreens
        navigation: navigation
        mediaList: media.screen
        scan: scan.screen
        learningCards: learning.screen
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
        videoPlayerController: fullScreenVideo.controller
        scanScreenController: scan.controller
        learningCardsSelectionScreenController: learning.controller
        chapterSelectionOverlayPanel: chapterPicker.panel
        definitionsScreenController: definitions.controller
        favoritesScreenController: favorites.controller
        navigationController: navigation
    }

    // Each feature's reports of what the reader did go through usageReports; the switch is on the data-protection screen.
    UsageTracking { id: tracking; navigation: navigation }
    UsageReports {
        id: usageReports
        appMode: appMode
        downloads: downloads.controller
        glossary: glossary
        learning: learning.controller
    }

    // The one audio and the one video player.
    MediaPlayers {}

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

                    NavigationController {
                        id: navigation
                        movePanelToTopOnShow: true
                        autoRegisterNavigationScreens: true
                        startScreen: catalogue.screen
                    }
                    ScreenTrackerInstaller {}

                    BookSelectionScreen {
                        id: catalogue
                        updateBooksController: catalogueUpdate.controller
                        mainHeaderView: header.view
                        sideMenuUpdateAvailableIconPanel: sideMenu.updateHintPanel
                        buttonPublicationsUpdateAvailable: header.updateButton
                    }
                    MediaScreen { id: media; contentController: content; topInset: header.bookButtonsHeight }

                    // Beneath all screens, and on only while the scan screen needs it.
                    ARView { id: scanCamera; objectName: "ScanCamera"; active: false; anchors.fill: scan; opacity: scan.opacity }
                    ScanScreen {
                        id: scan
                        camera: scanCamera
                        topInset: header.bookButtonsHeight
                        fullScreenVideoPlayer: fullScreenVideo.controller
                    }

                    DownloadsScreen { id: downloadInfo }
                    AboutAppScreen { id: aboutApp }
                    AboutUsScreen { id: aboutUs }
                    DataProtectionScreen {
                        id: dataProtection
                        lead: UsageTrackingSwitch { width: parent.width; analytics: tracking.analytics }
                    }
                    LearningCardsScreen { id: learning; glossary: glossary; topInset: header.bookButtonsHeight }
                    DefinitionsScreen { id: definitions; topInset: header.bookButtonsHeight }
                    FavoritesScreen { id: favorites; topInset: header.bookButtonsHeight }
                    AddDefinitionScreen { id: addDefinition; chapterSelection: chapterPicker.controller }
                }

                HelpScreen { id: help; OzelScreenTracker {} }

                SideMenu {
                    id: sideMenu
                    headerView: header.view
                    navigation: navigation
                    catalogueScreen: catalogue.screen
                    downloadScreen: downloadInfo.screen
                    aboutAppScreen: aboutApp.screen
                    aboutUsScreen: aboutUs.screen
                    dataProtectionScreen: dataProtection.screen
                    onHelpClicked: help.panel.Show()
                }
            }

            Header {
                id: header
                screens: bookScreens
                overWholeWidth: help.panel.isOpen
                onMenuClicked: sideMenu.controller.OpenSideMenu()
                onBackClicked: backKey.OnBackButtonClicked()
            }
        }

        // What covers the whole screen, header and all. Each keeps its controls in a SafeArea of its own.
        SceneObject {
            objectName: "Overlays"
            placement: SceneObject.Fill

            BookLoadingPanel { id: bookLoading; appMode: appMode }
            // Also what a video on a scanned page opens into.
            FullScreenVideoPlayer { id: fullScreenVideo }
            DownloadPanel {
                id: downloads
                updateController: updates
                mainHeaderView: header.view
                sideMenuUpdateAvailableIconPanel: sideMenu.updateHintPanel
            }
            UpdateBooksPanel { id: catalogueUpdate; updateController: updates }
            ChapterPicker { id: chapterPicker }
        }

        ContextMenus { id: contextMenus }
        PopUps { id: popUps }
        OnBoarding { id: onBoarding }
    }
}
