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
            resource.Hash ? ISQLiteConnection::Value(*resource.Hash) : std::monostate(),
            resource.Size};
}

/// NULL reads as 0 or as the empty text.
inline qint64 NumberOf(const ISQLiteConnection::Value& value)
{
    const auto* number = std::get_if<qint64>(&value);
    return number ? *number : 0;
}

inline QString TextOf(const ISQLiteConnection::Value& value)
{
    const auto* text = std::get_if<QString>(&value);
    return text ? *text : QString();
}

/// Earlier versions marked an unfinished row with an empty hash and the time -1.
inline std::optional<QString> HashOf(const ISQLiteConnection::Value& hash, qint64 lastModified)
{
    const auto* text = std::get_if<QString>(&hash);
    if (!text || (text->isEmpty() && lastModified == -1))
        return std::nullopt;
    return *text;
}

inline Resource ToResource(const ISQLiteConnection::Row& row)
{
    const auto number = [&](size_t column) { return NumberOf(row[column]); };
    const auto text = [&](size_t column) { return TextOf(row[column]); };
    return {.Id = int(number(0)),
            .Name = text(1),
            .Extension = text(2),
            .Path = text(3),
            .ParentId = int(number(4)),
            .IsDirectory = number(5) != 0,
            .Platform = PlatformType(number(6)),
            .Version = int(number(7)),
            .LastModified = number(8),
            .Hash = HashOf(row[9], number(8)),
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
    return {int(NumberOf(row[0])), int(NumberOf(row[1]))};
}

} // namespace VONK::FileSync::Tables
