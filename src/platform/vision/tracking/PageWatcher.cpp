/*
 * Passes camera frames through two linked loops. Submit keeps only the newest frame, Follow traces
 * the tracked and newly found sightings into it on one thread, and OnFollowed updates _tracked,
 * may start a search on the other and emits the result. A search hands its finds back through
 * _found, which the next Follow consumes. The work on the threads gets copies of what it needs
 * from the main thread's state.
 */
#include "platform/vision/tracking/PageWatcher.h"

#include "platform/vision/camera/VideoFrames.h"

namespace Vision {

namespace {

/// While one page is in view, a second is looked for only this often, to spare the battery.
constexpr int FRAMES_BETWEEN_SEARCHES = 5;

std::vector<Sighting> FollowAll(const std::vector<Sighting>& sightings, const Frame& frame)
{
    std::vector<Sighting> followed;
    for (const Sighting& sighting : sightings)
        if (std::optional next = sighting.FollowInto(frame))
            followed.push_back(std::move(*next));
    return followed;
}

} // namespace

PageWatcher::PageWatcher()
{
    // A single thread runs its tasks in the order they were started, so Add, SetEnabled and Remove
    // can queue their changes to _finder without a lock.
    _searchThread.setMaxThreadCount(1);
    _followThread.setMaxThreadCount(1);
}

PageWatcher::~PageWatcher()
{
    // Tasks not yet begun are thrown away. A running one is waited for by the pool's destructor,
    // which runs before that of _finder because the pool is declared after it.
    _searchThread.clear();
}

PageId PageWatcher::Add(const LearnedPage& page)
{
    const PageId id = _nextId++;
    _searchThread.start([this, id, page] {
        _finder.Add(id, page);
        _finder.SetEnabled(id, false);
    });
    return id;
}

void PageWatcher::Remove(PageId page)
{
    SetEnabled(page, false);
    _searchThread.start([this, page] { _finder.Remove(page); });
}

void PageWatcher::SetEnabled(PageId page, bool enabled)
{
    if (enabled) {
        _enabled.insert(page);
    } else {
        _enabled.erase(page);
        _tracked.Drop(page);
    }
    _searchThread.start([this, page, enabled] { _finder.SetEnabled(page, enabled); });
}

void PageWatcher::Submit(const QVideoFrame& frame)
{
    if (!frame.isValid())
        return;
    _newest = frame;
    _hasNews = true;
    Follow();
}

void PageWatcher::Reset()
{
    ++_resets;
    _tracked = {};
    _found.clear();
    _newest = {};
    _hasNews = false;
}

template <typename Work>
void PageWatcher::Run(QThreadPool& thread, bool& busy, Work work)
{
    busy = true;
    // The copy of _resets dates from the start of the work. If Reset has raised the count since,
    // the result is dropped, but busy is still cleared.
    thread.start([this, &busy, work, resets = _resets] {
        std::function<void()> deliver;
        try {
            deliver = work();
        } catch (const std::exception& error) {
            qWarning() << "A camera frame could not be examined:" << error.what();
        }
        QMetaObject::invokeMethod(this, [this, &busy, deliver, resets] {
            busy = false;
            if (deliver && resets == _resets)
                deliver();
            Follow();
        });
    });
}

void PageWatcher::Follow()
{
    if (_following || !std::exchange(_hasNews, false))
        return;
    Run(_followThread, _following,
        [this, video = _newest, tracked = _tracked.Sightings(), found = std::exchange(_found, {})] {
            const Frame frame(Brightness(video), Thumbnail(video));
            return std::bind_front(&PageWatcher::OnFollowed, this, video, frame, FollowAll(tracked, frame),
                                   FollowAll(found, frame));
        });
}

void PageWatcher::OnFollowed(const QVideoFrame& video, const Frame& frame, std::vector<Sighting> followed,
                             std::vector<Sighting> found)
{
    // SetEnabled cannot drop sightings that are still on their way from a search, so pages
    // disabled in the meantime are sifted out here.
    std::erase_if(found, [this](const Sighting& sighting) { return !_enabled.contains(sighting.Page()); });
    _tracked.Update(followed, found);
    Search(frame);

    PagesInView pages;
    for (const auto& [page, track] : _tracked.Tracks())
        pages[page] = track.filter.Corners();
    emit frameWatched(video, pages);
}

void PageWatcher::Search(const Frame& frame)
{
    const std::vector<Sighting> certain = _tracked.Certain();
    const std::vector<PageId> missing = _tracked.Missing();
    const bool urgent = _tracked.Tracks().empty() || !missing.empty();
    const bool due = ++_framesSinceSearch >= FRAMES_BETWEEN_SEARCHES && certain.size() < MOST_PAGES_AT_ONCE;
    if (_searching || !_found.empty() || !(urgent || due))
        return;

    _framesSinceSearch = 0;
    Run(_searchThread, _searching, [=, this] {
        return [this, missing, found = _finder.Search(frame, certain)] {
            _tracked.NoteSearch(missing, found);
            _found = found;
            // Found pages must still be followed into a frame. With the flag set, the Follow that
            // Run calls next takes _newest once more, even if no new picture has come.
            _hasNews |= !found.empty();
        };
    });
}

} // namespace Vision
