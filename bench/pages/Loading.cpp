// Loads a folder of pages through the app's AR controller while the camera is running and looking at the last of them.
// Prints how long it took until that page was found, and the longest the main thread was busy at a stretch.
#include "ar/ARController.h"
#include "ar/ImageTargetDataCollection.h"
#include "platform/Runtime.h"
#include "platform/device/SettableDevice.h"
#include "platform/vision/camera/PictureCamera.h"
#include "platform/vision/scene/VisionApplication.h"
#include "support/PrintedPages.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>

using namespace Platform;
using namespace VONK::AR;

namespace {

/// Time that this thread has spent working, which other programs on the machine do not add to.
double BusyMs()
{
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// Answers the longest turn of the event loop.
double RunUntil(const std::function<bool()>& done)
{
    double longest = 0;
    for (const QDeadlineTimer deadline(120'000); !done();) {
        if (deadline.hasExpired())
            qFatal("The page was not found");
        const double before = BusyMs();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        longest = std::max(longest, BusyMs() - before);
    }
    return longest;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const auto pages = ImageTargetDataCollection::CreateFromImageFiles(QCoreApplication::arguments().value(1));
    if (pages.targets.empty()) {
        std::cerr << "Usage: bench-page-loading TARGETS_FOLDER\n";
        return 2;
    }

    const QTemporaryDir data;
    SettableDevice device({400, 840}, 160);
    const SystemClock clock;
    Runtime runtime(device, clock, {.dataDir = data.path()});
    const QImage last(*pages.FileOf(pages.targets.back()));
    Vision::VisionApplication::Instance().UseCamera(
        std::make_unique<Vision::PictureCamera>(Testing::Photograph({{last, Testing::TiltedCorners()}})));
    SceneManager::Current().Register("AR", QUrl("qrc:/qt/qml/Ozel/AR/ARView.qml"));
    SceneManager::Current().Load("AR");
    FrameLoop::Current().SetTargetFrameRate(240);
    FrameLoop::Current().Start();
    RunUntil([] { return ARController::Instance() && ARController::Instance()->IsInitialized(); });

    ARController& ar = *ARController::Instance();
    bool found = false;
    const QObject listener;
    QObject::connect(&ar, &ARController::arTargetFound, &listener, [&] { found = true; });
    QElapsedTimer timer;
    timer.start();
    ar.EnableTracking();
    ar.LoadDataSet(pages.path, true);
    const double stall = RunUntil([&] { return found; });
    std::cout << "ready_ms=" << timer.elapsed() << " stall_ms=" << std::ceil(stall) << '\n';
}
