#pragma once

#include "platform/scene/Component.h"
#include "sync/streaming/SmartStreamingLoader.h"

namespace VONK::Library::SmartStreamingLoader {

/// A loader as a component, for a scene that shows remote media.
class SmartStreamingService : public Platform::Component, public TypedLoads {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::SmartStreamingLoader::CacheMode cacheMode MEMBER _cacheMode)
    Q_PROPERTY(bool cleanUpWhenDestroyed MEMBER _cleanUpWhenDestroyed)

public:
    /// The mode reaches the loader when the component wakes.
    enum CacheMode CacheMode() const { return _cacheMode; }
    void SetCacheMode(enum CacheMode mode) { _cacheMode = mode; }

    /// Waking switches the log off.
    bool LogActivity() const { return _smartStreamingLoader.logActivity; }
    void SetLogActivity(bool log) { _smartStreamingLoader.logActivity = log; }

    void CleanUp(bool keepPersistentFiles = false) { _smartStreamingLoader.CleanUp(keepPersistentFiles); }
    float GetProgressOf(const QString& uri) { return _smartStreamingLoader.GetProgressOf(uri); }

private:
    void Awake() override;
    void OnDestroy() override;

    QCoro::Task<DownloadElementPtr> LoadFile(QString uri, DownloadMediaType mediaType, bool onlyCacheInRam) override;
    Many<DownloadElementPtr> LoadFiles(QStringList uris, DownloadMediaType mediaType, bool onlyCacheInRam) override;

    SmartStreamingLoader _smartStreamingLoader;
    enum CacheMode _cacheMode = CacheMode::RamPool;
    bool _cleanUpWhenDestroyed = false;
};

} // namespace VONK::Library::SmartStreamingLoader
