#pragma once

#include "platform/vision/recognition/PageFinder.h"
#include "platform/vision/tracking/TrackedPages.h"

#include <QObject>
#include <QThreadPool>
#include <QVideoFrame>

namespace Vision {

/// Watches a stream of camera frames for known pages. One thread follows the pages in view from frame to frame; another
/// searches for new ones, which takes several frames. Frames that arrive while the first is busy are dropped.
/// Its own members are for the main thread.
class PageWatcher : public QObject {
    Q_OBJECT

public:
    /// The steadied corners of each page in view.
    using PagesInView = std::map<PageId, QPolygonF>;

    PageWatcher();
    ~PageWatcher() override;

    /// The page is not looked for until it is enabled.
    PageId Add(const LearnedPage& page);
    void Remove(PageId page);
    void SetEnabled(PageId page, bool enabled);

    void Submit(const QVideoFrame& frame);

    /// Forgets the pages in view and every frame that is still being worked on.
    void Reset();

signals:
    /// Showing this frame rather than the camera's newest keeps whatever is drawn on a page from trailing behind it.
    void frameWatched(const QVideoFrame& frame, const Vision::PageWatcher::PagesInView& pages);

private:
    void Follow();
    void OnFollowed(const QVideoFrame& video, const Frame& frame, std::vector<Sighting> followed,
                    std::vector<Sighting> found);
    void Search(const Frame& frame);

    /// Runs `work` on the thread, and then, on the main thread, the function that it returned.
    template <typename Work>
    void Run(QThreadPool& thread, bool& busy, Work work);

    TrackedPages _tracked;
    std::vector<Sighting> _found;
    std::set<PageId> _enabled;
    QVideoFrame _newest;
    PageId _nextId = 0;
    int _resets = 0;
    int _framesSinceSearch = 0;
    bool _hasNews = false;
    bool _following = false;
    bool _searching = false;

    /// Only ever touched on the search thread.
    PageFinder _finder;
    QThreadPool _searchThread;
    QThreadPool _followThread;
};

} // namespace Vision
