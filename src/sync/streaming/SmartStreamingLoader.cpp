/*
 * Joins the cache and the queue into one load. A request is looked up in the cache first and
 * queued if it is not there; a finished download passes through downloadComplete into the cache,
 * and the load that waited reads it from there. This relies on the queue sending that signal
 * before it resumes the waiting loads.
 */
#include "sync/streaming/SmartStreamingLoader.h"

#include "platform/Log.h"

namespace VONK::Library::SmartStreamingLoader {

SmartStreamingLoader::SmartStreamingLoader()
{
    const auto log = [this](const QString& text) { LogActivity(text); };
    QObject::connect(&_cache, &SmartStreamingCache::newActivity, log);
    QObject::connect(&_queue, &SmartStreamingQueue::newActivity, log);
    // Take comes first, because the queue refuses an address that is still among its downloaded
    // items. The slot runs inside the signal, so the cache has started on the element before a
    // waiting load asks for it.
    QObject::connect(&_queue, &SmartStreamingQueue::downloadComplete,
                     [this](const DownloadElementPtr& element) { _cache.Add(_queue.Take(element)); });
}

QCoro::Task<DownloadElementPtr> SmartStreamingLoader::LoadFile(QString uri, DownloadMediaType mediaType,
                                                               bool onlyCacheInRam)
{
    if (!FindInCacheOrQueue(uri, mediaType, onlyCacheInRam)) {
        // Returns at once if the queue is running already. Should the download be over before the
        // next line, the wait ends at once too.
        _queue.Download();
        co_await _queue.WaitForDownload(uri);
        LogActivity("Finish file: " + uri);
        co_return co_await _cache.GetFile(uri, mediaType);
    }

    const DownloadElementPtr element = co_await _cache.GetFile(uri, mediaType);
    if (element) {
        // The pool is keyed by address alone, so an earlier request may have left the element
        // there as another type.
        if (element->DownloadMediaType() != mediaType)
            throw MediaTypeMismatch(uri);
        LogActivity("Finish file: " + uri);
    }
    co_return element;
}

TypedLoads::Many<DownloadElementPtr> SmartStreamingLoader::LoadFiles(QStringList uris, DownloadMediaType mediaType,
                                                                     bool onlyCacheInRam)
{
    std::vector<QCoro::Task<>> downloads;
    // Each new address goes to the front of the queue: with A, B and C on an idle queue, C is
    // fetched first and A last. The waits are registered before the queue is started below.
    for (const QString& uri : uris) {
        if (!FindInCacheOrQueue(uri, mediaType, onlyCacheInRam))
            downloads.push_back(_queue.WaitForDownload(uri));
    }
    _queue.Download();
    for (QCoro::Task<>& download : downloads)
        co_await download;

    std::vector<DownloadElementPtr> elements;
    // Goes by the list of addresses and not by the order of the downloads, so results keep their
    // positions. The type is not compared: a mismatch leaves a null in its place instead of ending
    // the whole list.
    for (const QString& uri : uris) {
        const DownloadElementPtr element = co_await _cache.GetFile(uri, mediaType);
        elements.push_back(element);
    }
    LogActivity("Finish files");
    co_return elements;
}

bool SmartStreamingLoader::FindInCacheOrQueue(const QString& uri, DownloadMediaType mediaType, bool onlyCacheInRam)
{
    LogActivity("Request file: " + uri);
    // An address that is being downloaded counts as not cached. Add then changes nothing, and the
    // caller waits for the running download.
    const bool isCached = _cache.Contains(uri) && !_queue.IsElementBeingDownloaded(uri);
    if (isCached)
        LogActivity("Found in cache: " + uri);
    else
        _queue.Add(uri, mediaType, onlyCacheInRam);
    return isCached;
}

void SmartStreamingLoader::CleanUp(bool keepPersistentFiles)
{
    LogActivity("Clean up");
    _cache.ClearPool();
    if (!keepPersistentFiles && _cache.cacheMode == CacheMode::Persistent)
        _cache.ClearPersistentData();
}

float SmartStreamingLoader::GetProgressOf(const QString& uri)
{
    const bool isPending = _queue.IsElementInQueue(uri) || _queue.IsElementBeingDownloaded(uri);
    // In persistent mode a pending download outranks a cached copy: one that is 0.4 done reports
    // 0.4, not 1.
    const bool isDone = _cache.cacheMode == CacheMode::RamPool || !isPending;
    return isDone && _cache.Contains(uri) ? 1 : _queue.GetProgressOf(uri);
}

void SmartStreamingLoader::LogActivity(const QString& text) const
{
    if (logActivity)
        Platform::Log::Info(text);
}

} // namespace VONK::Library::SmartStreamingLoader
