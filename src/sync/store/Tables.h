/*
 * Ties the store's structs to their SQL tables. The column arrays fix each column's position,
 * MappingOf turns them into the mappings that the connection works with, and the conversions find
 * a value's place in a row through IndexOf. The adapter selects and binds in the mapping's order,
 * so the positions fit what it reads and writes. A new field of Resource needs a column in the
 * array and a line in both ToRow and ToResource.
 */
#pragma once

#include "sync/store/ISQLiteConnection.h"
#include "sync/store/Resource.h"

#include <algorithm>
#include <array>
#include <string_view>

/// The two tables of the store, and how their rows look in memory. Each table lists its columns once; rows are read
/// and written by column name, so that a new column shifts no other.
namespace VONK::FileSync::Tables {

struct ColumnDeclaration {
    // A view rather than a QString, so that the arrays can be constants the compiler searches.
    std::string_view name;
    // Also decides how the adapter reads a value: types that start with "varchar" come back as
    // text, others as whole numbers.
    std::string_view declaredType;
    bool isIndexed = false;
};

template <size_t Count>
using Columns = std::array<ColumnDeclaration, Count>;

/// Found while compiling: a name that the table lacks does not build.
template <size_t Count>
consteval size_t IndexOf(const Columns<Count>& columns, std::string_view name)
{
    // In RESOURCE_COLUMNS "Path" is the fourth entry, so the result is 3.
    const auto found = std::ranges::find(columns, name, &ColumnDeclaration::name);
    if (found == columns.end())
        throw "the table has no such column";
    return size_t(found - columns.begin());
}

template <size_t Count>
TableMapping MappingOf(std::string_view table, const Columns<Count>& columns)
{
    // The length is passed along because a string_view need not end in a null character.
    const auto text = [](std::string_view view) { return QString::fromUtf8(view.data(), qsizetype(view.size())); };
    TableMapping mapping{text(table), {}};
    for (const ColumnDeclaration& column : columns)
        mapping.columns.push_back({text(column.name), text(column.declaredType), column.isIndexed});
    return mapping;
}

/// Every value NULL until it is set.
template <size_t Count>
ISQLiteConnection::Row EmptyRow(const Columns<Count>&)
{
    // The monostate has to be spelled out: a default Value holds the number 0, as qint64 comes
    // first in the variant.
    return ISQLiteConnection::Row(Count, std::monostate());
}

// Id must stay first, since the first column is the key. The indexed columns are those by which
// single resources and children are looked up. SQLite does not enforce the lengths, so a path of
// more than 228 characters is stored whole.
inline constexpr Columns<11> RESOURCE_COLUMNS{{{"Id", "integer", true},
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

consteval size_t ResourceColumn(std::string_view name)
{
    return IndexOf(RESOURCE_COLUMNS, name);
}

inline const TableMapping RESOURCE = MappingOf("Resource", RESOURCE_COLUMNS);

inline constexpr Columns<2> DATABASE_INFO_COLUMNS{{{"Id", "integer"}, {"DataVersion", "integer"}}};

consteval size_t DatabaseInfoColumn(std::string_view name)
{
    return IndexOf(DATABASE_INFO_COLUMNS, name);
}

inline const TableMapping DATABASE_INFO = MappingOf("DatabaseInfo", DATABASE_INFO_COLUMNS);

inline ISQLiteConnection::Row ToRow(const Resource& resource)
{
    ISQLiteConnection::Row row = EmptyRow(RESOURCE_COLUMNS);
    row[ResourceColumn("Id")] = resource.Id;
    row[ResourceColumn("Name")] = resource.Name;
    row[ResourceColumn("Extension")] = resource.Extension;
    row[ResourceColumn("Path")] = resource.Path;
    row[ResourceColumn("ParentId")] = resource.ParentId;
    // Stored as 0 or 1; the search for folders in CheckAndUpdateDataVersion compares with 1.
    row[ResourceColumn("IsDirectory")] = qint64(resource.IsDirectory);
    row[ResourceColumn("Platform")] = qint64(resource.Platform);
    row[ResourceColumn("Version")] = resource.Version;
    row[ResourceColumn("LastModified")] = resource.LastModified;
    // Without a hash the column stays NULL, which keeps "no hash" apart from a hash that is empty
    // text.
    if (resource.Hash)
        row[ResourceColumn("Hash")] = *resource.Hash;
    row[ResourceColumn("Size")] = resource.Size;
    return row;
}

/// NULL reads as 0 or as the empty text.
inline qint64 NumberOf(const ISQLiteConnection::Value& value)
{
    const auto* number = std::get_if<qint64>(&value);
    // Text where a number is expected gives 0 as well, since get_if matches only the type that is
    // held.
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
    // An empty text with the time 1500 is returned as an empty hash, with -1 it means none. A text
    // such as "ab12" is kept even with -1.
    const auto* text = std::get_if<QString>(&hash);
    if (!text || (text->isEmpty() && lastModified == -1))
        return std::nullopt;
    return *text;
}

inline Resource ToResource(const ISQLiteConnection::Row& row)
{
    // The row must have an entry for each column, as operator[] does not check; ReadRow supplies
    // them, NULLs included.
    const auto number = [&](size_t column) { return NumberOf(row[column]); };
    const auto text = [&](size_t column) { return TextOf(row[column]); };
    // Read ahead of the others because HashOf needs it too.
    const qint64 lastModified = number(ResourceColumn("LastModified"));
    return {.Id = int(number(ResourceColumn("Id"))),
            .Name = text(ResourceColumn("Name")),
            .Extension = text(ResourceColumn("Extension")),
            .Path = text(ResourceColumn("Path")),
            .ParentId = int(number(ResourceColumn("ParentId"))),
            .IsDirectory = number(ResourceColumn("IsDirectory")) != 0,
            .Platform = PlatformType(number(ResourceColumn("Platform"))),
            .Version = int(number(ResourceColumn("Version"))),
            .LastModified = lastModified,
            .Hash = HashOf(row[ResourceColumn("Hash")], lastModified),
            .Size = number(ResourceColumn("Size"))};
}

/// The one row that says which data version the resources belong to.
struct DatabaseInfo {
    // Update finds the row by this key, so a changed version has to be written back with the id
    // that was read.
    int Id = 0;
    // A new store starts at 0, so a first check against version 0 marks nothing, while one against
    // 3 marks the folders and records 3.
    int DataVersion = 0;
};

inline ISQLiteConnection::Row ToRow(const DatabaseInfo& info)
{
    ISQLiteConnection::Row row = EmptyRow(DATABASE_INFO_COLUMNS);
    row[DatabaseInfoColumn("Id")] = info.Id;
    row[DatabaseInfoColumn("DataVersion")] = info.DataVersion;
    return row;
}

inline DatabaseInfo ToDatabaseInfo(const ISQLiteConnection::Row& row)
{
    return {.Id = int(NumberOf(row[DatabaseInfoColumn("Id")])),
            .DataVersion = int(NumberOf(row[DatabaseInfoColumn("DataVersion")]))};
}

} // namespace VONK::FileSync::Tables
