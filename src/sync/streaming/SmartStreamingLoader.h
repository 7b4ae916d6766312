#pragma once

#include "sync/streaming/SmartStreamingCache.h"
#include "sync/streaming/SmartStreamingQueue.h"
#include "sync/streaming/TypedLoads.h"

namespace VONK::Library::SmartStreamingLoader {

/// Delivers the media behind an address: from its cache if it can, and else after one download, however many ask.
class SmartStreamingLoader : public TypedLoads {
public:
    SmartStreamingLoader();

    bool logActivity = false;

    enum CacheMode CacheMode() const { return _cache.cacheMode; }
    void SetCacheMode(enum CacheMode mode) { _cache.cacheMode = _queue.cacheMode = mode; }

    /// Empties the cache. Running and queued downloads go on.
    void CleanUp(bool keepPersistentFiles = false);

    /// 1 for a cached address, 0 for one that is unknown or still queued.
    float GetProgressOf(const QString& uri);

private:
    friend class SmartStreamingService;

    QCoro::Task<DownloadElementPtr> LoadFile(QString uri, DownloadMediaType mediaType, bool onlyCacheInRam) override;
    Many<DownloadElementPtr> LoadFiles(QStringList uris, DownloadMediaType mediaType, bool onlyCacheInRam) override;

    bool FindInCacheOrQueue(const QString& uri, DownloadMediaType mediaType, bool onlyCacheInRam);
    void LogActivity(const QString& text) const;

    SmartStreamingCache _cache;
    SmartStreamingQueue _queue;
};

} // namespace VONK::Library::SmartStreamingLoader
