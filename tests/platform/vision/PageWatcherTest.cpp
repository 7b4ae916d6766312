/*
 * Feeds one rendered camera frame to a PageWatcher again and again and waits for its reports. Each
 * report replaces `seen`, while a polling loop submits the frame and runs the Qt event loop until
 * the wanted id turns up. The test then removes, reloads and finally destroys the watcher's pages
 * with a frame just submitted.
 */
#include "platform/vision/tracking/PageWatcher.h"
#include "support/PrintedPages.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gmock/gmock.h>

using namespace Testing;
using namespace testing;
using namespace Vision;

namespace {

QVideoFrame VideoOf(const QImage& picture)
{
    const QImage pixels = picture.convertedTo(QImage::Format_RGB32);
    QVideoFrame frame(QVideoFrameFormat(pixels.size(), QVideoFrameFormat::Format_BGRX8888));
    frame.map(QVideoFrame::WriteOnly);
    // Row by row, because the frame's rows may be padded beyond the four bytes that each pixel
    // takes.
    for (int y = 0; y < pixels.height(); ++y)
        std::copy_n(pixels.constScanLine(y), pixels.width() * 4, frame.bits(0) + y * frame.bytesPerLine(0));
    frame.unmap();
    return frame;
}

class Watching : public Test {
protected:
    Watching()
    {
        QObject::connect(watcher.get(), &PageWatcher::frameWatched,
                         [this](const QVideoFrame&, const PageWatcher::PagesInView& pages) { seen = pages; });
    }

    std::vector<PageId> Load()
    {
        std::vector<PageId> ids;
        for (int page = 0; page < 12; ++page) {
            ids.push_back(watcher->Add(LearnedPage::FromPicture(PrintedPage(page))));
            watcher->SetEnabled(ids.back(), true);
        }
        return ids;
    }

    /// Shows the camera's frame until `page` is in view, or for ten seconds.
    bool Sees(PageId page)
    {
        QElapsedTimer timer;
        timer.start();
        while (!seen.contains(page) && timer.elapsed() < 10'000) {
            watcher->Submit(view);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return seen.contains(page);
    }

    const QVideoFrame view = VideoOf(Photograph({{PrintedPage(3), TiltedCorners()}}));
    std::unique_ptr<PageWatcher> watcher = std::make_unique<PageWatcher>();
    PageWatcher::PagesInView seen;
};

// A book's pages are put away and loaded anew, and the app quits, while a frame is searched.
TEST_F(Watching, PagesCanBeReloadedAndTheWatcherDroppedWhileItSearches)
{
    const std::vector first = Load();
    ASSERT_TRUE(Sees(first[3]));

    for (const PageId page : first)
        watcher->Remove(page);
    watcher->Reset();
    seen.clear();
    watcher->Submit(view);
    const std::vector again = Load();
    ASSERT_TRUE(Sees(again[3]));
    // Reloading must give the page a new id: were first[3] handed out again, the report that ended
    // the wait would hold it.
    EXPECT_FALSE(seen.contains(first[3]));

    watcher->Reset();
    watcher->Submit(view);
    // Five milliseconds of events at most, so the watcher can be destroyed with its search
    // unfinished; the last call then handles what is still queued.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    watcher.reset();
    QCoreApplication::processEvents();
}

} // namespace
