#pragma once

#include "sync/client/PlatformType.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace VONK::FileSync {

/// A folder or file as the server describes it. Nothing in here has been checked, least of all the path.
struct ResourceMetaData {
    int Id = 0;
    bool IsDirectory = false;
    QString Name;
    QString Extension;
    QString Path;
    int ParentId = 0;
    qint64 Size = 0;
    PlatformType Platform = PlatformType::Unset;
    int Version = 0;
    qint64 LastModified = 0;                               ///< Unix time in seconds
    std::optional<QString> Hash;                           ///< none when the server sent none
    std::optional<std::vector<ResourceMetaData>> Children; ///< none when the server did not list them
    QString Link;                                          ///< filled in by the synchroniser

    QDateTime DateTme() const { return QDateTime::fromSecsSinceEpoch(LastModified, Qt::UTC); }

    void MapJson(auto& map)
    {
        QString platform = ToWireText(Platform);
        map("id", Id);
        map("directory", IsDirectory);
        map("name", Name);
        map("extension", Extension);
        map("path", Path);
        map("parentId", ParentId);
        map("size", Size);
        map("platform", platform);
        map("version", Version);
        map("lastModified", LastModified);
        map("hash", Hash);
        map("children", Children);
        Platform = PlatformFromWireText(platform);
    }
};

struct ResourceFileLink {
    int Id = 0;
    QString Link;

    bool operator==(const ResourceFileLink&) const = default;

    void MapJson(auto& map)
    {
        map("id", Id);
        map("link", Link);
    }
};

} // namespace VONK::FileSync
