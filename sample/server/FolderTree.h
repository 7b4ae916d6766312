#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>

namespace Sample {

/// A folder on disk, described as the file-sync protocol describes resources. It is read anew for every question, so
/// changes show at once. Ids are derived from paths and so survive a restart; a folder's hash covers the names and
/// hashes of its entries. Symbolic links do not exist for it. Safe to use from several threads.
class FolderTree {
public:
    explicit FolderTree(const QString& folder);

    /// The metadata of a server path, with all levels below it or just one. None for a path that is not served.
    std::optional<nlohmann::ordered_json> MetaData(const QString& path, bool deep);

    /// Where the file of a server path lies. None for a folder and for a path that is not served.
    std::optional<QString> LocalFile(const QString& path) const;

    /// The server path that an id was given out for.
    std::optional<QString> PathOf(int id) const;

private:
    struct KnownHash {
        QDateTime changed;
        qint64 size = 0;
        QByteArray hash;
    };

    std::optional<QFileInfo> Find(const QString& path) const;
    nlohmann::ordered_json Describe(const QFileInfo& entry, const QString& path, int parentId);
    int IdOf(const QString& path, bool isDirectory);
    QByteArray HashOf(const QFileInfo& file);

    const QString _root;
    mutable std::mutex _mutex;
    QHash<int, QString> _paths;
    QHash<QString, KnownHash> _hashes;
};

} // namespace Sample
