// Opens the scan screen for a book of the given pages, each with a media list and a video and a link on it, and holds
// pages up to the camera one after another. Prints how long a page takes from entering the picture to its found event,
// and the main thread's working time per frame while scanning.
#include "app/content/ContentController.h"
#include "app/content/io/IOConfig.h"
#include "app/content/state/AppValues.h"
#include "app/scan/ARScreenView.h"
#include "ar/ARController.h"
#include "ar/ImageTargetDataCollection.h"
#include "framework/navigation/NavigationController.h"
#include "framework/registry/Container.h"
#include "platform/Runtime.h"
#include "platform/device/SettableDevice.h"
#include "platform/storage/Files.h"
#include "platform/vision/camera/PictureCamera.h"
#include "platform/vision/scene/VisionApplication.h"
#include "support/PrintedPages.h"
#include "support/SampleMedia.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>

using namespace Platform;
using namespace VONK::AR;
using OZEL::IO::IOConfig;

namespace {

// Names the publication. WriteBook builds its paths from it and main sets it as the publication's
// directory, so the files written are the ones opened.
constexpr auto BOOK = "bench";
// Also the least number of pages that main accepts, so that no page is held up twice.
constexpr int SAMPLES = 30;

constexpr auto SCENE = R"(import QtQuick; import Ozel.AR; import Ozel.Content; import Ozel.Framework; import Ozel.Media
import Ozel.Platform; import Ozel.Scan
SceneObject {
    ServiceRegistry { instances: [navigation] }
    SceneObject { LanguageInitializer { fallbackLanguage: "de"; languageXmlResourcesPath: "language" } }
    ContentController {}
    MediaPlayers {}
    SceneObject {
        anchors.fill: parent
        NavigationController { id: navigation; autoRegisterNavigationScreens: true }
        ARView { id: camera; active: false; anchors.fill: scan; opacity: scan.opacity }
        ScanScreen { id: scan; camera: camera; fullScreenVideoPlayer: player.controller }
    }
    FullScreenVideoPlayer { id: player }
})";

/// Time that this thread has spent working, which other programs on the machine do not add to.
double BusyMs()
{
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // Counts processor time only, so sleeping in the event loop adds nothing.
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// Handles events until `done` holds, and aborts the program once the time is up. WaitForMoreEvents
// sleeps until something arrives, and condition and deadline are looked at only between two
// rounds, so this relies on frames or other events to keep coming.
void RunUntil(const std::function<bool()>& done, int timeoutMs = 120'000)
{
    for (const QDeadlineTimer deadline(timeoutMs); !done();) {
        if (deadline.hasExpired())
            qFatal("Waited in vain");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void RunFor(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    // The extra second keeps RunUntil's own deadline behind this one; with equal times an ordinary
    // wait could end in the abort.
    RunUntil([&] { return deadline.hasExpired(); }, milliseconds + 1000);
}

Json IdList(std::initializer_list<QString> ids)
{
    // Starts as an explicit array, because a default Json is null and an empty list would be
    // written as such.
    Json list = Json::array();
    for (const QString& id : ids)
        list.push_back(id.toStdString());
    return list;
}

/// Every page gets a media list and the same two AR objects.
void WriteBook(const ImageTargetDataCollection& pages)
{
    const QString targets = IOConfig::GetPublicationImageTargetsPath(BOOK);
    QDir().mkpath(targets);
    Json list = Json::array(), triggers = Json::array(), tracking = Json::array();
    for (const ImageTargetData& page : pages.targets) {
        // QFile::copy does not replace an existing file, so this counts on the new temporary data
        // folder that main sets up.
        QFile::copy(*pages.FileOf(page), targets + '/' + page.filename);
        list.push_back({{"filename", page.filename.toStdString()}, {"targetId", page.targetId.toStdString()}});
        // Two separate mappings lead away from a page: this one straight to the contents of its
        // media list, the next to "page-ar", whose objects are listed once below and shared by all
        // pages.
        triggers.push_back({{"targetIds", IdList({page.targetId})}, {"mappedIds", IdList({"clip", "link"})}});
        tracking.push_back({{"targetIds", IdList({page.targetId})}, {"mappedIds", IdList({"page-ar"})}});
    }
    // The contentId values have to match the ids under "contents" below, as do the ids in the
    // triggers and the chapter.
    const Json objects = Json::array({
        {{"contentId", "clip"}, {"size", {{"x", 0.8}, {"y", 0.45}}}, {"position", {{"x", 0}, {"y", 0.2}, {"z", 0}}}},
        {{"contentId", "link"}, {"size", {{"x", 0.6}, {"y", 0.12}}}, {"position", {{"x", 0}, {"y", -0.3}, {"z", 0}}}},
    });
    const Json mapping = {{"triggerTargets", triggers},
                          {"trackingTargets", tracking},
                          {"arContents", Json::array({{{"id", "page-ar"}, {"arObjects", objects}}})}};
    const Json media = {
        {"chapters", Json::array({{{"chaptername", "Alles"}, {"contentIds", IdList({"clip", "link"})}}})},
        {"contents",
         Json::array({{{"type", "Video"}, {"id", "clip"}, {"title", "Film"}, {"filename", "clip.mp4"}},
                      {{"type", "WebLink"}, {"id", "link"}, {"title", "Link"}, {"filename", "https://example.org"}}})}};

    WriteFileAtomically(targets + "/imageTargets.json", QByteArray::fromStdString(Json{{"targets", list}}.dump()));
    WriteFileAtomically(IOConfig::GetPublicationImageTargetsMappingPath(BOOK),
                        QByteArray::fromStdString(mapping.dump()));
    WriteFileAtomically(IOConfig::GetPublicationContentDataFilePath(BOOK), QByteArray::fromStdString(media.dump()));
    QDir().mkpath(IOConfig::GetPublicationMediaContentPath(BOOK));
    // The copy takes the name that the "clip" entry gives as its filename.
    QFile::copy(Testing::SampleMedia("zelle-video.mp4"), IOConfig::GetPublicationMediaContentPath(BOOK) + "/clip.mp4");
}

// Sorts its own copy, so the caller's order stays. With 30 values, 50 percent gives index 15, the
// 16th smallest, and 100 percent gives 30, which is capped to 29, the largest. Needs at least one
// value, since size() - 1 wraps around on an empty list.
double Percentile(std::vector<double> values, int percent)
{
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

} // namespace

// Made-up pages, for a machine without the pages of the recognition benchmark.
int PrintPages(const QString& folder, int count)
{
    QDir().mkpath(folder);
    // Each seed gives one page and its file name: seed 7 becomes page_0007.jpg. A count of 0,
    // which is also what toInt makes of a missing or unreadable argument, writes no pages.
    for (int seed = 1; seed <= count; ++seed)
        Testing::PrintedPage(seed).save(QDir(folder).filePath(QString("page_%1.jpg").arg(seed, 4, 10, QChar('0'))));
    return 0;
}

int main(int argc, char** argv)
{
    // Has to come before the application object, which picks its platform plugin when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (QCoreApplication::arguments().value(1) == "--print-pages")
        return PrintPages(QCoreApplication::arguments().value(2), QCoreApplication::arguments().value(3).toInt());
    // value() gives an empty string for a missing argument instead of failing, so a call without
    // arguments gets as far as the check of the page count.
    const auto pages = ImageTargetDataCollection::CreateFromImageFiles(QCoreApplication::arguments().value(1));
    if (pages.targets.size() < SAMPLES) {
        std::cerr << "Usage: bench-scan PAGES_FOLDER (with at least " << SAMPLES
                  << " pictures)\n"
                     "       bench-scan --print-pages FOLDER COUNT\n";
        return 2;
    }

    // Declared before the runtime, as are device and clock, so that all three outlive it. The
    // folder is deleted on leaving main.
    const QTemporaryDir data;
    SettableDevice device({400, 840}, 160);
    const SystemClock clock;
    Runtime runtime(device, clock, {.dataDir = data.path()});
    WriteBook(pages);

    auto source = std::make_unique<Vision::PictureCamera>(Testing::Photograph({}));
    // Keeps access to the camera after its ownership has moved to the VisionApplication; the loop
    // below changes the picture through this reference.
    Vision::PictureCamera& camera = *source;
    Vision::VisionApplication::Instance().UseCamera(std::move(source));
    QTemporaryDir scenes;
    WriteFileAtomically(scenes.filePath("Bench.qml"), SCENE);
    SceneManager::Current().Register("Bench", QUrl::fromLocalFile(scenes.filePath("Bench.qml")));
    SceneManager::Current().Load("Bench");
    FrameLoop::Current().Start();
    // The scene's ContentController has to exist before the book can be handed to it below.
    RunUntil([] { return OZEL::Controllers::ContentController::Instance() != nullptr; });

    auto publication = std::make_shared<OZEL::Meta::Publication>();
    publication->directory = BOOK;
    publication->definitionsRequired = false;
    const auto book = OZEL::ViewModels::PublicationViewModel::Create(publication);
    OZEL::Meta::AppValues::SetCurrentAppMode(OZEL::Meta::AppValues::AppMode::BookContent);
    OZEL::Controllers::ContentController::Instance()->InitBookContent(book);
    auto* navigation = VONK::Library::IoC::Container::Resolve<VONK::Library::Navigation::NavigationController>();
    navigation->NavigateTo(
        VONK::Library::IoC::Container::ResolveNavigationScreen<OZEL::NavigationScreens::ARScreenView>(),
        VONK::Library::Navigation::MakeParameters("PUBLICATION_VIEW_MODEL", book), true, false);

    // Loaded when the screen is back at its scanning frame rate.
    RunUntil([] { return ARController::Instance() && FrameLoop::Current().TargetFrameRate() == 240; });
    // The wait for 240 has to come first. Waiting for 30 alone could end at once, before loading
    // has raised the rate.
    RunUntil([] { return FrameLoop::Current().TargetFrameRate() == 30; });

    QString found;
    const QObject listener;
    // Keeps only the latest target's id; the loop below clears it and then waits for the right
    // one.
    QObject::connect(ARController::Instance(), &ARController::arTargetFound, &listener,
                     [&](const TrackableEventHandler* target) { found = target->TargetID(); });
    std::vector<double> frames;
    double frameStart = BusyMs();
    QObject::connect(&FrameLoop::Current(), &FrameLoop::frameStarted, &listener, [&] {
        const double now = BusyMs();
        // exchange returns the previous start and stores the new one, so an entry is the work done
        // from one frame's start to the next. Starts at 100.0 and 104.5 ms of thread time give
        // 4.5.
        frames.push_back(now - std::exchange(frameStart, now));
    });

    std::vector<double> latencies;
    for (int sample = 0; sample < SAMPLES; ++sample) {
        // Spreads the samples evenly over the book: of 90 pages, sample 1 takes index 3 and sample
        // 29 takes index 87.
        const ImageTargetData& page = pages.targets[sample * pages.targets.size() / SAMPLES];
        // A picture without a page, held for 600 ms, takes the previous page out of view, so that
        // the next one really enters the picture.
        camera.SetPicture(Testing::Photograph({}));
        RunFor(600);
        // Cleared after the wait, so that an event arriving late for the previous page is not left
        // standing.
        found.clear();
        // Loaded and rendered before the timer starts, which keeps this work out of the latency.
        const QImage picture = Testing::Photograph({{QImage(*pages.FileOf(page)), Testing::TiltedCorners()}});
        QElapsedTimer timer;
        timer.start();
        camera.SetPicture(picture);
        // Compares only the end of the id, whatever stands before the three underscores. A page
        // not found within ten seconds aborts the whole run.
        RunUntil([&] { return found.endsWith("___" + page.targetId); }, 10'000);
        latencies.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Leaves the found page in view a little longer, so that the frame times also cover
        // scanning with a page present.
        RunFor(400);
    }

    // The 50th percentile is the typical latency, the 100th the slowest sample.
    std::cout << std::fixed << std::setprecision(1) << "found_ms=" << Percentile(latencies, 50)
              << " found_max_ms=" << Percentile(latencies, 100) << " frame_p95_ms=" << Percentile(frames, 95)
              << " frames=" << frames.size() << '\n';
}
