/*
 * Sets up the shell for its tests: the real header, side menu, pop-ups and controllers around
 * pages without content. The constructor loads the scene and leaves it at rest in the catalogue.
 * Book writes just enough files for the wanted screens to be offered, and Open shows such a book
 * and waits until its opening is over. The functions that read the header let it settle first, so
 * tests may call them straight after an action.
 */
#include "ShellStage.h"

#include "app/content/io/IOConfig.h"
#include "app/content/state/AppValues.h"
#include "platform/storage/Files.h"

using namespace OZEL;
using namespace VONK::Library::Navigation;
using OZEL::IO::IOConfig;

namespace Testing {

namespace {

// The parts are wired by id, while the tests find them by objectName, so renaming "Scan" or
// "Picker" breaks lookups elsewhere. BookScreens is given no screen for learning, and the two null
// screens leave the side menu without those targets. The Scan page asks for 30 frames per second,
// which a test of the opening relies on.
constexpr auto SCENE = R"(import Ozel.Content; import Ozel.Framework; import Ozel.Shell; import Ozel.Theme
SceneObject {
    ServiceRegistry { instances: [nc, header.view] }
    SceneObject { LanguageInitializer { languageXmlResourcesPath: "language" } }
    Binding { target: Theme; property: "accent"; value: header.view.appModeColor }
    ContentController { id: content }
    BookScreens {
        id: bookScreens
        navigation: nc; scan: scan.screen; mediaList: media.screen; definitions: glossary.screen; favorites: favorites.screen
    }
    AppModeController {
        id: appMode
        panelLoading: loading.panel; contentController: content; screens: bookScreens
        mainHeaderView: header.view; mainHeaderBookModeButtonsView: header.bookButtonsView
    }
    BackButtonController {
        id: backKey
        feedbackPopUps: popUps.controller; sideMenuController: menu.controller; helpScreenPanel: help.panel
        chapterSelectionOverlayPanel: picker; navigationController: nc
    }
    Item {
        anchors { fill: parent; topMargin: header.height }
        SceneObject {
            placement: SceneObject.Fill
            NavigationController { id: nc; movePanelToTopOnShow: true; startScreen: catalogue.screen }
            ScreenPage { id: catalogue; objectName: "Catalogue"; ScreenHeader { title: "Bücher" } ScreenFpsSetter {} }
            ScreenPage {
                id: scan; objectName: "Scan"; topInset: header.bookButtonsHeight
                ScreenFpsSetter { useAppDefaultFramerate: false; customFramerate: 30 }
            }
            ScreenPage { id: media; objectName: "Media"; topInset: header.bookButtonsHeight }
            ScreenPage { id: glossary; objectName: "Glossary"; topInset: header.bookButtonsHeight }
            ScreenPage { id: favorites; objectName: "Favorites"; topInset: header.bookButtonsHeight }
            AboutUsScreen { id: about }
        }
        HelpScreen { id: help }
        SideMenu {
            id: menu
            headerView: header.view; navigation: nc; catalogueScreen: catalogue.screen
            aboutAppScreen: null; aboutUsScreen: about.screen; dataProtectionScreen: null
            onHelpClicked: help.panel.Show()
        }
    }
    Header { id: header; screens: bookScreens; onMenuClicked: menu.controller.OpenSideMenu(); onBackClicked: backKey.OnBackButtonClicked() }
    SceneObject { objectName: "Picker"; PanelFadeAlpha { id: picker } }
    BookLoadingPanel { id: loading; appMode: appMode }
    PopUps { id: popUps }
})";

void Put(const QString& path, const QByteArray& content)
{
    // The folders of a new book do not exist yet, so they are made along with its first file.
    QDir().mkpath(QFileInfo(path).path());
    Platform::WriteFileAtomically(path, content);
}

// What the real catalogue does when it is entered.
struct CatalogueMode : Platform::Component, INavigationAware {
    // Returning to the catalogue has to end the book mode, otherwise the header would keep the
    // book's colour and buttons.
    void OnNavigatedTo(NavigationParameters&) override
    {
        Meta::AppValues::SetCurrentAppMode(Meta::AppValues::AppMode::BookSelection);
    }
};

} // namespace

ShellStage::ShellStage()
{
    stage.Load(SCENE);
    stage.Object("Catalogue")->AddComponent<CatalogueMode>();
    // The component joined only after the scene was loaded, so the first mode is set by hand and
    // does not depend on the start screen having notified it.
    Meta::AppValues::SetCurrentAppMode(Meta::AppValues::AppMode::BookSelection);
    header = stage.Get<Views::MainHeaderView>();
    stage.Advance(1);
}

// The files are a set of bits: SCAN | GLOSSARY is 5 and writes the targets and the definitions but
// no media, and 0 writes nothing.
ViewModels::PublicationViewModelPtr ShellStage::Book(const QString& directory, int files)
{
    if (files & SCAN) {
        // Both files are written, as the mapping and the targets belong together; empty objects
        // are enough for the screen to be offered.
        Put(IOConfig::GetPublicationImageTargetsMappingPath(directory), "{}");
        Put(IOConfig::GetPublicationImageTargetsJsonPath(directory), "{}");
    }
    if (files & MEDIA) {
        Put(IOConfig::GetPublicationContentDataFilePath(directory), R"({"chapters": [], "contents": []})");
        // Media need the folder besides the list of contents, even though both stay empty.
        QDir().mkpath(IOConfig::GetPublicationMediaContentPath(directory));
    }
    if (files & GLOSSARY)
        Put(IOConfig::GetPublicationDefinitionsFilePath(directory), R"({"definitions": []})");

    auto publication = std::make_shared<Meta::Publication>();
    publication->directory = directory;
    // Tests compare this title, so the directory "bio" has to give "Buch bio".
    publication->title = "Buch " + directory;
    publication->color = "B23A2A";
    return ViewModels::PublicationViewModel::Create(publication);
}

void ShellStage::Open(const ViewModels::PublicationViewModelPtr& book)
{
    stage.Get<Controllers::AppModeController>()->ShowBookContent(book, true);
    // Long enough for the loading panel to have come and gone, so callers find the book's first
    // screen uncovered.
    stage.Advance(2);
}

QString ShellStage::CurrentScreen() const
{
    // The name is the page's objectName in the scene, such as "Media".
    return stage.Get<NavigationController>()->CurrentScreen()->Name();
}

QString ShellStage::Title()
{
    stage.Advance(1);
    // Taken from the label itself and not from the header's view, so it is the text on the screen
    // that counts.
    return reader.WaitFor("Header/Title")->property("text").toString();
}

QColor ShellStage::HeaderColor()
{
    // A change of mode is animated, and without the wait a colour between the old and the new
    // could be read.
    stage.Advance(1);
    return header->property("backgroundColor").value<QColor>();
}

} // namespace Testing
