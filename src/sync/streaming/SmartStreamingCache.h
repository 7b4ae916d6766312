#pragma once

#include "sync/streaming/DownloadElement.h"

#include <QHash>

namespace VONK::Library::SmartStreamingLoader {

/// Decoded elements by their address and, in persistent mode, a folder of their bodies. It has no limit and no expiry.
class SmartStreamingCache : public QObject {
    Q_OBJECT

public:
    static QString PERSISTENT_TEMP_PATH();
    static QString PathOf(const QString& uri);

    CacheMode cacheMode = CacheMode::RamPool;

    bool Contains(const QString& uri);

    /// A pooled element comes as it is; a file is decoded as the type asked for. Null when there is neither.
    QCoro::Task<DownloadElementPtr> GetFile(QString uri, DownloadMediaType mediaType);

    /// Takes over a downloaded element. There is no need to await it: a GetFile meanwhile joins the same load.
    QCoro::Task<> Add(DownloadElementPtr element);

    /// Unloads the pooled packages too.
    void ClearPool();
    void ClearPersistentData();

signals:
    void newActivity(const QString& text);

private:
    struct Load {
        DownloadElementPtr element;
        QCoro::Task<> task;
    };

    bool IsValidInPool(const QString& uri);
    QCoro::Task<DownloadElementPtr> GetElementFromPersistentFolder(QString uri, DownloadMediaType mediaType);
    QCoro::Task<> LoadFileFromPersistentFolder(QString uri, DownloadMediaType mediaType, DownloadElementPtr* result);

    QHash<QString, DownloadElementPtr> _ramPool;
    QHash<QString, std::weak_ptr<Load>> _asyncLoadTasks;
};

} // namespace VONK::Library::SmartStreamingLoader
