/*
 * Works through the requested addresses with a single loop in Download, while loads sleep in
 * WaitForDownload as coroutine handles kept by address. When a download ends, well or badly, its
 * element is announced and the handles for its address are resumed. The state is shared without
 * locks, so calls belong on one thread.
 */
#include "sync/streaming/SmartStreamingQueue.h"

#include "platform/Log.h"
#include "platform/scene/Tasks.h"

namespace VONK::Library::SmartStreamingLoader {
namespace {

qsizetype IndexOf(const QList<DownloadElementPtr>& elements, const QString& uri)
{
    const auto found = std::ranges::find(elements, uri, &DownloadElement::URI);
    return found == elements.end() ? -1 : found - elements.begin();
}

struct SmartStreamingQueueSingleDownloadAwaiter : std::suspend_always {
    std::vector<std::coroutine_handle<>>* waiting;

    // Returning void leaves the load suspended until someone resumes the stored handle. The
    // pointer into the hash is used right here, before another insertion could move the list.
    void await_suspend(std::coroutine_handle<> load) const { waiting->push_back(load); }
};

} // namespace

SmartStreamingQueue::~SmartStreamingQueue()
{
    // They find the queue gone, and unwind.
    for (const Waiting& waiting : std::as_const(_waiting)) {
        // Resumed later from the event loop, because a QPointer to the queue is cleared only in
        // the QObject destructor. Resumed here, the loads would still take the queue for alive.
        for (const std::coroutine_handle<> load : waiting)
            QMetaObject::invokeMethod(
                qApp, [load] { load.resume(); }, Qt::QueuedConnection);
    }
}

void SmartStreamingQueue::Add(const QString& uri, DownloadMediaType mediaType, bool onlyCacheInRam)
{
    if (IsElementBeingDownloaded(uri) || IsElementDownloaded(uri))
        return;

    if (const qsizetype index = IndexOf(_downloadQueue, uri); index >= 0) {
        emit newActivity("Raise priority in queue: " + uri);
        // After requests for A, B and C the queue is C, B, A; asking for A again makes it A, C, B.
        _downloadQueue.move(index, 0);
    } else {
        emit newActivity("Add to queue: " + uri);
        _downloadQueue.prepend(
            std::make_shared<DownloadElement>(uri, mediaType, onlyCacheInRam ? CacheMode::RamPool : cacheMode));
    }
}

QCoro::Task<> SmartStreamingQueue::Download()
{
    // A second call leaves at once, as the running loop also serves what is added meanwhile.
    if (std::exchange(_isDownloading, true))
        co_return;
    emit newActivity("Start downloading queue");

    const QPointer self = this;
    while (!_downloadQueue.isEmpty()) {
        const DownloadElementPtr element = _currentElement = _downloadQueue.takeFirst();
        emit newActivity("Downloading: " + element->URI());
        try {
            co_await element->Download(this);
        } catch (const std::exception&) {
            // A failure ends only this download; the steps below still release the loads that wait
            // for it.
            Platform::Log::Exception(std::current_exception());
        }
        emit newActivity("Finish downloading: " + element->URI());

        // Cleared first, or a released load that asks for the address again would wait for a download that is over.
        _currentElement.reset();
        _downloadedItems.append(element);
        // Taken out before anything is told, so that a load which starts to wait anew gets a fresh
        // list. It also keeps the destructor from resuming these handles a second time.
        const Waiting released = _waiting.take(element->URI());
        emit downloadComplete(element);
        for (const std::coroutine_handle<> load : released)
            load.resume();
        // A resumed load runs inside the loop above and may destroy the queue, so no member is
        // touched before this check.
        if (!self)
            co_return;
    }

    // Nothing suspends between the last look at the queue and this line, so no added address is
    // left behind.
    _isDownloading = false;
    emit newActivity("Finish downloading queue");
}

QCoro::Task<> SmartStreamingQueue::WaitForDownload(QString uri)
{
    if (!IsElementBeingDownloaded(uri) && !IsElementInQueue(uri))
        co_return;

    const QPointer self = this;
    const SmartStreamingQueueSingleDownloadAwaiter finished{{}, &_waiting[uri]};
    co_await finished;
    if (!self)
        throw Platform::OwnerGone{};
}

DownloadElementPtr SmartStreamingQueue::Take(const DownloadElementPtr& element)
{
    // The argument must not refer to the list's own entry, which is gone before the return copies
    // it.
    _downloadedItems.removeOne(element);
    return element;
}

float SmartStreamingQueue::GetProgressOf(const QString& uri) const
{
    if (IsElementBeingDownloaded(uri))
        return _currentElement->GetProgress();
    return IsElementDownloaded(uri) ? 1 : 0;
}

bool SmartStreamingQueue::IsElementInQueue(const QString& uri) const
{
    return IndexOf(_downloadQueue, uri) >= 0;
}

bool SmartStreamingQueue::IsElementDownloaded(const QString& uri) const
{
    return IndexOf(_downloadedItems, uri) >= 0;
}

bool SmartStreamingQueue::IsElementBeingDownloaded(const QString& uri) const
{
    return _currentElement && _currentElement->URI() == uri;
}

} // namespace VONK::Library::SmartStreamingLoader
