// From the tap on a video of the media list to its first picture full screen, with the real players on the real clock.
// The full-screen panel's opening animation is left out of the figure; it is printed on its own.

#include "app/content/io/IOConfig.h"
#include "app/media/fullscreen/FullScreenVideoPlayerController.h"
#include "app/media/list/MediaCollectionViewModel.h"
#include "app/media/list/MediaScreenController.h"
#include "app/media/video/VideoObject.h"
#include "platform/Runtime.h"
#include "platform/device/DesktopDevice.h"
#include "platform/media/VideoPlane.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMapping.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <iostream>

using namespace Platform;
using namespace OZEL;

namespace {

// Opens one video seven times in a small scene with the media list and the full-screen player,
// while the frame loop runs. ShowOneVideo puts the given file into the data folder and hands the
// screen a list with that single entry. Each run finds the entry, taps it, waits for the video
// plane to show a picture, closes the player and waits for the plane to be empty again. The
// player's openBegin and openCompleted signals read the same timer that the tap starts, which is
// how the animation can be taken out of the total.
constexpr int RUNS = 7;

constexpr auto SCENE =
    R"(import QtQuick; import Ozel.Framework; import Ozel.Media; import Ozel.Platform; import Ozel.Shell
SceneObject {
    ServiceRegistry { instances: [navigation, popUps.controller] }
    MediaPlayers {}
    SceneObject {
        placement: SceneObject.Fill
        NavigationController { id: navigation; startScreen: media.screen }
        MediaScreen { id: media }
    }
    FullScreenVideoPlayer {}
    PopUps { id: popUps }
})";

/// Runs the app's frames until the condition holds, for at most ten seconds.
bool RunUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 10'000)
            return false;
        // Handles events for about a millisecond at most and does not sleep when there are none,
        // so the condition is checked again almost at once and a time read afterwards is close to
        // the moment it came true.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Goes on handling events instead of sleeping, so that frames and animations continue during the
// pause.
void RunFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

void Tap(QWindow& window, QPointF point)
{
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // While pressed the left button counts as down, on release no button does. sendEvent
        // delivers at once, so both events have been handled when Tap returns.
        QMouseEvent event(type, point, point, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
}

void ShowOneVideo(const QString& video)
{
    // The folder and file name have to match the directory and the filename that the book gets
    // below, and the given video must be readable.
    WriteFileAtomically(IO::IOConfig::GetPublicationMediaContentPath("bench") + "/video.mp4", *ReadFile(video));
    Meta::PublicationData book{.publication = std::make_shared<Meta::Publication>(),
                               .bookContentData = FromJson<Meta::BookContentData>(ParseJson(R"({
        "chapters": [{"chaptername": "Film", "contentIds": ["v"]}],
        "contents": [{"id": "v", "type": "Video", "title": "Film", "filename": "video.mp4"}]})"))};
    book.publication->directory = "bench";
    for (const auto& content : *book.bookContentData->contents)
        content->publication = book.publication;
    Meta::PublicationSeries series{.Publications = {book}};
    SceneManager::Current()
        .SceneRoot("bench")
        ->GetComponentInChildren<Controllers::MediaScreenController>()
        ->SetContent(ViewModels::CreateMediaCollectionVMs(series));
}

QQuickItem* Find(QQuickItem* root, const QString& name)
{
    // isVisible is false as well when a parent is hidden, so an entry on a hidden screen is not
    // found.
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = Find(child, name))
            return found;
    }
    return nullptr;
}

double Median(std::vector<double> values)
{
    // Sorts a copy, so the first element of the caller's list is still the first run when the cold
    // figure is printed.
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    DesktopDevice::PrepareProcess();
    const QGuiApplication application(argc, argv);
    if (QCoreApplication::arguments().size() != 2) {
        std::cerr << "Usage: bench-video-open VIDEO_FILE\n";
        return 2;
    }

    const QTemporaryDir data;
    DesktopDevice device(QSize(400, 840), 160);
    const SystemClock clock;
    Runtime runtime(device, clock, {.dataDir = data.path()});
    runtime.MainWindow().show();
    FrameLoop::Current().Start();

    const QString scene = data.filePath("bench.qml");
    WriteFileAtomically(scene, SCENE);
    SceneManager::Current().Register("bench", QUrl::fromLocalFile(scene));
    SceneManager::Current().Load("bench");
    if (!RunUntil([] { return SceneManager::Current().SceneRoot("bench") != nullptr; }))
        return 1;
    ShowOneVideo(QCoreApplication::arguments().at(1));

    auto& player = *Controllers::FullScreenVideoPlayerController::Instance();
    // Looked up with Include, so that the video object is found even if it is inactive before the
    // first tap.
    const VideoPlane* plane = SceneManager::Current()
                                  .SceneRoot("bench")
                                  ->GetComponentInChildren<VONK::Library::Media::VideoObject>(Inactive::Include)
                                  ->VideoPlane();
    QElapsedTimer timer;
    qint64 opening = 0;
    qint64 opened = 0;
    QObject::connect(&player, &Controllers::FullScreenVideoPlayerController::openBegin,
                     [&] { opening = timer.nsecsElapsed(); });
    QObject::connect(&player, &Controllers::FullScreenVideoPlayerController::openCompleted,
                     [&] { opened = timer.nsecsElapsed(); });

    std::vector<double> pictures;
    std::vector<double> animations;
    for (int run = 0; run < RUNS; ++run) {
        QQuickItem* entry = nullptr;
        // Searched anew in each run, and only a visible entry counts, so this also waits until the
        // list is back after the player was closed.
        if (!RunUntil([&] { return (entry = Find(runtime.MainWindow().contentItem(), "Content_1")) != nullptr; }))
            return 1;
        // Half a second for work left over from loading or closing, before the timer starts.
        RunFor(500);
        timer.start();
        Tap(runtime.MainWindow(), entry->mapToScene({entry->width() / 2, entry->height() / 2}));
        if (!RunUntil([&] { return plane->ShowsVideo(); }))
            return 1;
        const double total = timer.nsecsElapsed() / 1e6;
        // If the opening runs from 40 to 340 ms and the picture comes at 600, the animation is 300
        // and the picture counts as 300. This relies on openCompleted coming before the picture.
        animations.push_back((opened - opening) / 1e6);
        pictures.push_back(total - animations.back());

        player.Close();
        // A picture still on the plane would end the next run's wait at once.
        if (!RunUntil([&] { return !player.IsOpen() && !plane->ShowsVideo(); }))
            return 1;
    }
    // The first run also starts the media framework.
    std::cout << "first_picture_ms=" << qRound(Median(pictures)) << " cold_ms=" << qRound(pictures.front())
              << " animation_ms=" << qRound(Median(animations)) << '\n';
    return 0;
}
