// Searches each frame for the target pages, with no memory of the frame before, and prints what page-views scores.
#include "platform/vision/recognition/PageFinder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtConcurrentMap>

#include <ctime>
#include <iostream>
#include <ranges>

using namespace Vision;

namespace {

/// The time this thread has run, which, unlike the time on the clock, does not grow while other programs have the
/// processor.
double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

QFileInfoList Pictures(const QString& folder)
{
    return QDir(folder).entryInfoList({"*.jpg", "*.jpeg", "*.png"}, QDir::Files, QDir::Name);
}

void Learn(PageFinder& finder, const QFileInfoList& targets)
{
    // In batches, because a learned page is larger than what the finder keeps of it.
    constexpr qsizetype batch = 32;
    for (qsizetype first = 0; first < targets.size(); first += batch) {
        const auto pages = QtConcurrent::blockingMapped(
            targets.mid(first, batch), [](const QFileInfo& file) { return LearnedPage::FromFile(file.filePath()); });
        for (auto id = PageId(first); const LearnedPage& page : pages) {
            if (page)
                finder.Add(id, page);
            else
                qWarning().noquote() << "Skipping" << targets[id].fileName() << ":" << page.error;
            ++id;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 || !QFileInfo(arguments[1]).isDir() || !QFileInfo(arguments[2]).isDir()) {
        std::cerr << "Usage: bench-recognition TARGETS_FOLDER FRAMES_FOLDER\n";
        return 2;
    }

    const QFileInfoList targets = Pictures(arguments[1]);
    PageFinder finder;
    Learn(finder, targets);

    for (const QFileInfo& file : Pictures(arguments[2])) {
        const QImage picture(file.filePath());
        QElapsedTimer timer;
        timer.start();
        const double started = ThreadMilliseconds();
        const std::vector<Sighting> sightings = finder.Search(Frame(picture));
        nlohmann::ordered_json answer{{"frame", file.fileName().toStdString()},
                                      {"target", nullptr},
                                      {"corners", nlohmann::json::array()},
                                      {"ms", double(timer.nsecsElapsed()) / 1e6},
                                      {"cpu_ms", ThreadMilliseconds() - started}};
        if (!sightings.empty()) {
            answer["target"] = targets[sightings.front().Page()].completeBaseName().toStdString();
            // The scorer puts the centres of pixels at whole numbers.
            for (const QPointF& corner : sightings.front().Corners())
                answer["corners"].push_back({corner.x() - 0.5, corner.y() - 0.5});
            // The app shows every page it finds, so a second one counts as much as the first.
            for (const Sighting& other : sightings | std::views::drop(1))
                answer["also"].push_back(targets[other.Page()].completeBaseName().toStdString());
        }
        std::cout << answer << '\n';
    }
}
