/*
 * Keeps decoded elements in a pool and, in persistent mode, rebuilds them from files when the pool
 * has none. Elements enter the pool through Add after a download, or through GetFile after a read
 * from disk. Both share one running load per address, held in _asyncLoadTasks. Lookups in the pool
 * go through IsValidInPool, which also drops entries that have lost their content.
 */
#include "sync/streaming/SmartStreamingCache.h"

#include "platform/Log.h"
#include "platform/scene/Tasks.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Settings.h"

#include <QDir>

namespace VONK::Library::SmartStreamingLoader {

QString SmartStreamingCache::PERSISTENT_TEMP_PATH()
{
    return QDir(Platform::Settings::Current().DataDir()).filePath("smartStreamingCache");
}

QString SmartStreamingCache::PathOf(const QString& uri)
{
    return PERSISTENT_TEMP_PATH() + '/' + DownloadElement::GenerateFileName(uri);
}

bool SmartStreamingCache::Contains(const QString& uri)
{
    // Files count only in persistent mode, so those of an earlier run stay unseen in memory mode.
    // The pool check may remove a dead entry on the way.
    return IsValidInPool(uri) || (cacheMode == CacheMode::Persistent && QFile::exists(PathOf(uri)));
}

bool SmartStreamingCache::IsValidInPool(const QString& uri)
{
    if (const auto element = _ramPool.value(uri); element && element->IsMediaLoaded())
        return true;
    _ramPool.remove(uri);
    return false;
}

QCoro::Task<> SmartStreamingCache::Add(DownloadElementPtr element)
{
    try {
        // The element's own mode decides here, not the cache's: one that was fetched for memory
        // only already has its content.
        if (element->CacheMode() == CacheMode::Persistent)
            element = co_await GetElementFromPersistentFolder(element->URI(), element->DownloadMediaType());
    } catch (const std::exception&) {
        // Add need not be awaited, so an error left in its task could go unnoticed.
        Platform::Log::Exception(std::current_exception());
        co_return;
    }

    // Checked after the load, as a GetFile may have pooled the address meanwhile; the first one
    // stays. An element whose download failed can get in here without content, and the next lookup
    // removes it.
    if (element && !IsValidInPool(element->URI())) {
        emit newActivity("Add to cache pool: " + element->URI());
        _ramPool.insert(element->URI(), element);
    }
}

QCoro::Task<DownloadElementPtr> SmartStreamingCache::GetFile(QString uri, DownloadMediaType mediaType)
{
    if (IsValidInPool(uri)) {
        emit newActivity("Load from cache pool: " + uri);
        co_return _ramPool.value(uri);
    }
    if (cacheMode != CacheMode::Persistent)
        co_return DownloadElementPtr();

    const DownloadElementPtr element = co_await GetElementFromPersistentFolder(uri, mediaType);
    if (element && !IsValidInPool(uri))
        _ramPool.insert(uri, element);
    co_return element;
}

QCoro::Task<DownloadElementPtr> SmartStreamingCache::GetElementFromPersistentFolder(QString uri,
                                                                                    DownloadMediaType mediaType)
{
    emit newActivity("Load from temp folder: " + uri);
    auto load = _asyncLoadTasks.value(uri).lock();
    // A load that is still running is joined, and then gives the type its first caller asked for.
    // The table holds weak pointers, so a load lives only as long as the callers that await it.
    if (!load || load->task.isReady()) {
        load = std::make_shared<Load>();
        // Several callers may await this one task, so the element travels through Load, where each
        // can copy it.
        load->task = LoadFileFromPersistentFolder(uri, mediaType, &load->element);
        _asyncLoadTasks.removeIf([](const auto& entry) { return entry.value().expired(); });
        _asyncLoadTasks.insert(uri, load);
    }

    // Each caller that goes on before this one may have destroyed the cache.
    const QPointer self = this;
    co_await load->task;
    if (!self)
        throw Platform::OwnerGone{};
    co_return DownloadElementPtr(load->element); // a task would move from the member itself
}

QCoro::Task<> SmartStreamingCache::LoadFileFromPersistentFolder(QString uri, DownloadMediaType mediaType,
                                                                DownloadElementPtr* result)
{
    const QString path = PathOf(uri);
    emit newActivity("Load from file: " + path);
    if (!QFile::exists(path))
        co_return;

    const auto element = std::make_shared<DownloadElement>(uri, mediaType, cacheMode);
    // Captures copies and no member of the cache, since it may run on a worker thread.
    const std::function<void()> decode = [element, path] {
        const auto body = Platform::ReadFile(path);
        if (!body)
            throw Platform::FileError("Cannot read " + path);
        element->Decode(*body);
    };

    if (mediaType == DownloadMediaType::AssetBundle)
        Platform::Log::Warning("Load AB");
    // Other types are decoded on the calling thread, before the call returns.
    if (mediaType == DownloadMediaType::AssetBundle || mediaType == DownloadMediaType::Audio)
        co_await Platform::WhileAlive(this, Platform::RunOnWorker(decode));
    else
        decode();
    *result = element;
}

void SmartStreamingCache::ClearPool()
{
    // Callers that hold a texture or a clip keep it, but a package is unloaded for its other
    // holders too.
    for (const DownloadElementPtr& element : std::exchange(_ramPool, {})) {
        if (element->assetBundle)
            element->assetBundle->Unload();
    }
}

void SmartStreamingCache::ClearPersistentData()
{
    Platform::Disk::DeleteFolder(PERSISTENT_TEMP_PATH());
}

} // namespace VONK::Library::SmartStreamingLoader
