/*
 * Puts a loader into a scene: typed loads arrive at the two overrides below and are handed on to
 * it. The chosen cache mode takes effect in Awake, so it has to be set before that.
 */
#include "sync/streaming/SmartStreamingService.h"

namespace VONK::Library::SmartStreamingLoader {

void SmartStreamingService::Awake()
{
    _smartStreamingLoader.SetCacheMode(_cacheMode);
    _smartStreamingLoader.logActivity = false;
}

void SmartStreamingService::OnDestroy()
{
    // Called with its default, this deletes the persistent files too if the loader is in that
    // mode.
    if (_cleanUpWhenDestroyed)
        CleanUp();
}

QCoro::Task<DownloadElementPtr> SmartStreamingService::LoadFile(QString uri, DownloadMediaType mediaType,
                                                                bool onlyCacheInRam)
{
    return _smartStreamingLoader.LoadFile(std::move(uri), mediaType, onlyCacheInRam);
}

TypedLoads::Many<DownloadElementPtr> SmartStreamingService::LoadFiles(QStringList uris, DownloadMediaType mediaType,
                                                                      bool onlyCacheInRam)
{
    return _smartStreamingLoader.LoadFiles(std::move(uris), mediaType, onlyCacheInRam);
}

} // namespace VONK::Library::SmartStreamingLoader
