// Follows each of the given pages through noisy frames, first lying still and then waved about. Prints the time that a
// frame takes, how far the still corners stray, and in how many frames a page was not seen.
#include "platform/vision/recognition/PageFinder.h"
#include "platform/vision/tracking/TrackedPages.h"
#include "support/PrintedPages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineF>

#include <iostream>

using namespace Vision;

namespace {

// Learns each page, finds it once by a full search and then only follows it from its last sighting
// through 79 more frames. CornersAt says where the page lies in a frame, and Follow makes the
// pictures and times the steps. Figures gathers the results over all pages until main sorts and
// prints them.
constexpr int STILL_FRAMES = 40;
constexpr int SETTLING_FRAMES = 10;
constexpr int MOVING_FRAMES = 40;

struct Figures {
    std::vector<double> ms;
    double jitter = 0;
    int missed = 0;
};

/// Up to 25 pixels and 2 degrees from one frame to the next.
QPolygonF CornersAt(int frame)
{
    // Stays 0 up to frame 40 and then grows by 0.2 a frame. At 0 the two translations cancel out,
    // so the page lies exactly at TiltedCorners.
    const double phase = std::max(0, frame - STILL_FRAMES) / 5.0;
    QTransform motion = QTransform::fromTranslate(360 + 70 * std::sin(phase), 640 + 150 * std::sin(0.7 * phase));
    // The last call applies first: the page is moved to the origin, stretched in width, turned,
    // and put at its new place.
    motion.rotate(10 * std::sin(phase)).scale(1 + 0.2 * std::sin(phase / 2), 1).translate(-360, -640);
    return motion.map(Testing::TiltedCorners());
}

void Follow(const QImage& page, Figures& figures)
{
    PageFinder finder;
    finder.Add(0, LearnedPage::FromPicture(page));
    const auto view = [&](int frame) {
        return Testing::WithSensorNoise(Testing::Photograph({{page, CornersAt(frame)}}), frame);
    };
    TrackedPages tracked;
    tracked.Update({}, finder.Search(Frame(view(0))));
    if (tracked.Tracks().empty())
        qFatal("A page was not found");

    // A reference into tracked, so the loop needs Update to keep this track even after a miss.
    const TrackedPages::Track& track = tracked.Tracks().begin()->second;
    for (int frame = 1; frame < STILL_FRAMES + MOVING_FRAMES; ++frame) {
        // Made before the timer starts, so that drawing the picture is not timed.
        const QImage picture = view(frame);
        const QPolygonF before = track.filter.Corners();
        QElapsedTimer timer;
        timer.start();
        const std::optional next = track.sighting.FollowInto(Frame(picture));
        tracked.Update(next ? std::vector{*next} : std::vector<Sighting>(), {});
        figures.ms.push_back(double(timer.nsecsElapsed()) / 1e6);

        figures.missed += !next;
        // Covers frames 11 to 39 and keeps the furthest that a filtered corner moves from one
        // frame to the next.
        for (int corner = 0; corner < 4 && frame > SETTLING_FRAMES && frame < STILL_FRAMES; ++corner)
            figures.jitter = std::max(figures.jitter, QLineF(before[corner], track.filter.Corners()[corner]).length());
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    Figures figures;
    for (const QString& file : QCoreApplication::arguments().mid(1))
        Follow(QImage(file), figures);
    if (figures.ms.empty()) {
        std::cerr << "Usage: bench-page-tracking PAGE_PICTURE...\n";
        return 2;
    }

    std::ranges::sort(figures.ms);
    // One page gives 79 times, so the indexes are 39 and 75.
    std::cout << std::fixed << std::setprecision(2) << "frame_ms=" << figures.ms[figures.ms.size() / 2]
              << " frame_p95_ms=" << figures.ms[figures.ms.size() * 95 / 100] << " jitter_px=" << figures.jitter
              << " missed=" << figures.missed << '/' << figures.ms.size() << '\n';
}
