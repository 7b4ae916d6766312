#pragma once

#include "sync/store/ISQLiteConnection.h"
#include "sync/store/Resource.h"

/// The two tables of the store, and how their rows look in memory.
namespace VONK::FileSync::Tables {

inline const TableMapping RESOURCE{"Resource",
                                   {{"Id", "integer", true},
                                    {"Name", "varchar(30)"},
                                    {"Extension", "varchar(10)"},
                                    {"Path", "varchar(228)", true},
                                    {"ParentId", "integer", true},
                                    {"IsDirectory", "integer"},
                                    {"Platform", "integer"},
                                    {"Version", "integer"},
                                    {"LastModified", "bigint"},
                                    {"Hash", "varchar"},
                                    {"Size", "integer"}}};

inline const TableMapping DATABASE_INFO{"DatabaseInfo", {{"Id", "integer"}, {"DataVersion", "integer"}}};

inline ISQLiteConnection::Row ToRow(const Resource& resource)
{
    return {resource.Id,
            resource.Name,
            resource.Extension,
            resource.Path,
            resource.ParentId,
            qint64(resource.IsDirectory),
            qint64(resource.Platform),
            resource.Version,
            resource.LastModified,
            resource.Hash,
            resource.Size};
}

inline Resource ToResource(const ISQLiteConnection::Row& row)
{
    const auto number = [&](size_t column) { return std::get<qint64>(row[column]); };
    const auto text = [&](size_t column) { return std::get<QString>(row[column]); };
    return {.Id = int(number(0)),
            .Name = text(1),
            .Extension = text(2),
            .Path = text(3),
            .ParentId = int(number(4)),
            .IsDirectory = number(5) != 0,
            .Platform = PlatformType(number(6)),
            .Version = int(number(7)),
            .LastModified = number(8),
            .Hash = text(9),
            .Size = number(10)};
}

/// The one row that says which data version the resources belong to.
struct DatabaseInfo {
    int Id = 0;
    int DataVersion = 0;
};

inline ISQLiteConnection::Row ToRow(const DatabaseInfo& info)
{
    return {info.Id, info.DataVersion};
}

inline DatabaseInfo ToDatabaseInfo(const ISQLiteConnection::Row& row)
{
    return {int(std::get<qint64>(row[0])), int(std::get<qint64>(row[1]))};
}

} // namespace VONK::FileSync::Tables
