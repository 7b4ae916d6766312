#pragma once

#include "sync/streaming/DownloadElement.h"

#include <QList>

namespace VONK::Library::SmartStreamingLoader {

/// Downloads one address at a time, and next always the one that was asked for last: that is what is on screen now.
class SmartStreamingQueue : public QObject {
    Q_OBJECT

public:
    ~SmartStreamingQueue() override;

    CacheMode cacheMode = CacheMode::RamPool;

    /// An address that is queued already moves to the front, and keeps the type and the mode of its first request.
    void Add(const QString& uri, DownloadMediaType mediaType, bool onlyCacheInRam);

    /// Works until the queue is empty, whatever fails. There is no need to await it.
    QCoro::Task<> Download();
    bool IsDownloading() const { return _isDownloading; }

    /// Ends after downloadComplete for the address, or at once when that is neither queued nor being downloaded.
    QCoro::Task<> WaitForDownload(QString uri);

    /// Takes a finished element out of the queue's hands.
    DownloadElementPtr Take(const DownloadElementPtr& element);

    float GetProgressOf(const QString& uri) const;
    bool IsElementInQueue(const QString& uri) const;
    bool IsElementDownloaded(const QString& uri) const;
    bool IsElementBeingDownloaded(const QString& uri) const;

signals:
    /// Also after a failure; the element then has no content.
    void downloadComplete(const VONK::Library::SmartStreamingLoader::DownloadElementPtr& element);
    void newActivity(const QString& text);

private:
    using Waiting = std::vector<std::coroutine_handle<>>;

    QList<DownloadElementPtr> _downloadQueue;
    QList<DownloadElementPtr> _downloadedItems;
    DownloadElementPtr _currentElement;
    bool _isDownloading = false;
    QHash<QString, Waiting> _waiting;
};

} // namespace VONK::Library::SmartStreamingLoader
