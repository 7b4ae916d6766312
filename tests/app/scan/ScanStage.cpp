/*
 * Sets up the scan screen with a camera that looks at a given picture, and writes the books it is
 * to recognise. PutBook and PutMapping write a book's files, which have to be in place before a
 * load can find them. Open then builds the view models, hands them to the app and navigates to the
 * screen. From there HoldUp and PutAway change the picture, and the handlers of the ARController
 * tell which pages were set up and found.
 */
#include "ScanStage.h"

#include "app/content/ContentController.h"
#include "app/content/io/IOConfig.h"
#include "app/content/state/AppValues.h"
#include "app/content/state/PublicationSeriesViewModel.h"
#include "framework/navigation/NavigationController.h"
#include "platform/scene/FrameLoop.h"
#include "platform/storage/Files.h"
#include "platform/vision/scene/VisionApplication.h"
#include "support/PrintedPages.h"

using namespace Platform;
using OZEL::IO::IOConfig;
using VONK::Library::Navigation::NavigationController;

namespace {

// Qt Quick paints later siblings over earlier ones, so the camera view lies beneath the scan
// screen and the video player above both. The view takes its area and opacity from the screen and
// thus fades along with it.
constexpr auto SCENE =
    R"(import Ozel.AR; import Ozel.Content; import Ozel.Framework; import Ozel.Media; import Ozel.Scan
import Ozel.Theme
SceneObject {
    ServiceRegistry { instances: [navigation] }
    SceneObject { LanguageInitializer { fallbackLanguage: "de"; languageXmlResourcesPath: "language" } }
    ContentController {}
    MediaPlayers {}
    SceneObject {
        anchors.fill: parent
        NavigationController { id: navigation; movePanelToTopOnShow: true; autoRegisterNavigationScreens: true }
        ARView { id: camera; objectName: "ScanCamera"; active: false; anchors.fill: scan; opacity: scan.opacity }
        ScanScreen { id: scan; camera: camera; fullScreenVideoPlayer: player.controller }
        ScreenPage { objectName: "Elsewhere" }
    }
    FullScreenVideoPlayer { id: player }
})";

QByteArray Dump(const Json& json)
{
    return QByteArray::fromStdString(json.dump());
}

Json Ids(const QStringList& ids)
{
    // Starts as an array, so that no ids are written as [] and not as null.
    Json list = Json::array();
    for (const QString& id : ids)
        list.push_back(id.toStdString());
    return list;
}

} // namespace

ScanStage::ScanStage(Testing::StageOptions options) : Stage(std::move(options)), Reader(static_cast<Stage&>(*this))
{
    // The parameter of the same name has been moved from by now, so the stored options are asked.
    if (this->options.camera.isEmpty()) {
        auto source = std::make_unique<Vision::PictureCamera>(Testing::Photograph({}));
        // Keeps a plain pointer for changing the picture later; ownership goes to
        // VisionApplication, which has to keep the source alive for as long as HoldUp and PutAway
        // are used. The source is in place before the scene with its ARView is loaded.
        camera = source.get();
        Vision::VisionApplication::Instance().UseCamera(std::move(source));
    }
    Load(SCENE);
}

void ScanStage::PutBook(const QString& directory, const std::vector<Page>& pages, bool zippedTargets)
{
    const QString downloaded = IOConfig::GetPublicationImageTargetsPath(directory);
    const QString targets = zippedTargets ? IOConfig::GetPublicationImageTargetsPathUnzipped(directory) : downloaded;
    QDir().mkpath(targets);
    QDir().mkpath(downloaded);
    if (zippedTargets)
        WriteFileAtomically(downloaded + "/imageTargets.zip", "imageTargets.json\n");

    Json list = Json::array(), triggers = Json::array(), tracking = Json::array(), contents = Json::array();
    QStringList allMedia;
    for (const Page& page : pages) {
        Testing::PrintedPage(page.seed).save(targets + '/' + page.id + ".jpg");
        list.push_back({{"filename", (page.id + ".jpg").toStdString()}, {"targetId", page.id.toStdString()}});
        // A page without media still gets a mapping with an empty list, whereas one without assets
        // is left out of the tracking targets.
        triggers.push_back({{"targetIds", Ids({page.id})}, {"mappedIds", Ids(page.media)}});
        if (!page.assets.isEmpty())
            tracking.push_back({{"targetIds", Ids({page.id})}, {"mappedIds", Ids(page.assets)}});
        allMedia += page.media;
    }
    for (const QString& id : allMedia) {
        // The id decides the type, and video is asked for first: erde-video is a Video, zelle-link
        // a WebLink, and anything else, such as zelle-audio, an Audio. Ids given as assets get no
        // content entry here.
        const char* type = id.contains("video") ? "Video" : id.contains("link") ? "WebLink" : "Audio";
        contents.push_back(
            {{"type", type},
             {"id", id.toStdString()},
             {"title", id.toStdString()},
             {"filename", id.contains("link") ? "https://example.org/" + id.toStdString() : "none.mp4"}});
    }
    WriteFileAtomically(targets + "/imageTargets.json", Dump({{"targets", list}}));
    // Overwrites any earlier mapping, so a test's own mapping has to be put after the book.
    PutMapping(directory, Dump({{"triggerTargets", triggers}, {"trackingTargets", tracking}}));
    WriteFileAtomically(IOConfig::GetPublicationContentDataFilePath(directory),
                        Dump({{"chapters", Json::array()}, {"contents", contents}}));
}

void ScanStage::PutMapping(const QString& directory, const QByteArray& json)
{
    WriteFileAtomically(IOConfig::GetPublicationImageTargetsMappingPath(directory), json);
}

// Needs at least one directory, as the first book is the one opened. A directory without files
// from PutBook still gets a view model.
void ScanStage::Open(const QStringList& series, bool waitForLoading)
{
    books.clear();
    auto row = OZEL::ViewModels::PublicationSeriesViewModel::Create({});
    for (const QString& directory : series) {
        auto publication = std::make_shared<OZEL::Meta::Publication>();
        publication->directory = directory;
        publication->title = "Buch " + directory;
        publication->definitionsRequired = false;
        publication->ColorProcessed = QColor(0x1B7340);
        auto book = OZEL::ViewModels::PublicationViewModel::Create(publication);
        // Both directions are linked: the book knows its row, and the row lists the book.
        book->SetSeriesViewModel(row);
        row->PublicationVMs().push_back(book);
        books.push_back(book);
    }
    // The list replaces that of an earlier Open and is in place before the content of the first
    // book is set up.
    OZEL::Meta::AppValues::PublicationViewModels() = books;
    OZEL::Meta::AppValues::SetCurrentAppMode(OZEL::Meta::AppValues::AppMode::BookContent);
    OZEL::Controllers::ContentController::Instance()->InitBookContent(books.front());
    ReturnToScan();
    if (waitForLoading)
        WaitForLoading();
}

void ScanStage::WaitForLoading()
{
    // The rate rises to 240 while loading and falls to 30 afterwards. Waiting for the rise first
    // matters, because a 30 from before the load would end the wait at once.
    EXPECT_TRUE(StepUntil([] { return FrameLoop::Current().TargetFrameRate() == 240; }));
    EXPECT_TRUE(StepUntil([] { return FrameLoop::Current().TargetFrameRate() == 30; }));
    Step(2);
}

void ScanStage::ReturnToScan()
{
    // Does not advance the time, unlike NavigateTo, so a caller can catch the load at its
    // beginning. The books must have been filled by Open.
    Get<NavigationController>()->NavigateTo(
        Get<VONK::Library::Navigation::NavigationScreen>("ScanScreen"),
        VONK::Library::Navigation::MakeParameters("PUBLICATION_VIEW_MODEL", books.front()), true, false);
}

void ScanStage::NavigateTo(const QString& screen)
{
    Get<NavigationController>()->NavigateTo(Get<VONK::Library::Navigation::NavigationScreen>(screen), {}, true, false);
    Advance(1);
}

void ScanStage::HoldUp(int seed)
{
    // The seed draws the same page that PutBook saved as a target, here tilted as if held by hand.
    // It takes the place of the page shown before.
    camera->SetPicture(Testing::Photograph({{Testing::PrintedPage(seed), Testing::TiltedCorners()}}));
}

void ScanStage::WaitUntilFound(const QString& targetId)
{
    const auto found = [&] {
        return std::ranges::any_of(
            VONK::AR::ARController::Instance()->GetAllTrackableEventHandlers(),
            [&](const auto* handler) { return handler->TargetID() == targetId && handler->IsFound(); });
    };
    EXPECT_TRUE(StepUntil(found)) << "never recognised " << targetId.toStdString();
}

void ScanStage::PutAway()
{
    camera->SetPicture(Testing::Photograph({}));
}

QStringList ScanStage::TargetIds() const
{
    QStringList ids;
    for (const auto* handler : VONK::AR::ARController::Instance()->GetAllTrackableEventHandlers())
        ids << handler->TargetID();
    // Sorted, so that tests can compare whole lists whatever order the handlers come in.
    ids.sort();
    return ids;
}
