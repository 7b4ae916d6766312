#pragma once

#include "sync/client/ResourceMetaData.h"

#include <QHashFunctions>

namespace VONK::FileSync {

/// A row of the store: what the server said about a folder or file when the local copy was completed.
struct Resource {
    static constexpr int ROOT_ID = 1;

    int Id = 0;
    QString Name;
    QString Extension;
    QString Path;
    int ParentId = 0;
    bool IsDirectory = false;
    PlatformType Platform = PlatformType::Unset;
    int Version = 0;
    qint64 LastModified = 0;
    /// None while the local copy is not known to be complete: no hash of a server equals that.
    std::optional<QString> Hash;
    qint64 Size = 0;

    static Resource Root();
    static Resource CreateFromMetaData(const ResourceMetaData& remote);

    /// This row, marked so that the next synchronisation does not skip it.
    Resource AsChanged() const;

    /// Version is left out of both.
    bool operator==(const Resource& other) const { return Compared() == other.Compared(); }
    friend size_t qHash(const Resource& resource, size_t seed = 0)
    {
        return std::apply([seed](const auto&... column) { return qHashMulti(seed, column...); }, resource.Compared());
    }

private:
    std::tuple<int, QString, QString, QString, int, bool, int, qint64, bool, QString, qint64> Compared() const
    {
        return {Id,
                Name,
                Extension,
                Path,
                ParentId,
                IsDirectory,
                int(Platform),
                LastModified,
                Hash.has_value(),
                Hash.value_or(QString()),
                Size};
    }
};

} // namespace VONK::FileSync
