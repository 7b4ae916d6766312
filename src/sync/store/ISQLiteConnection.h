#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace VONK::FileSync {

/// A table as the code knows it. Its first column is the primary key.
struct TableMapping {
    struct Column {
        QString name;
        QString declaredType;
        bool isIndexed = false;
    };

    QString name;
    std::vector<Column> columns;
};

/// A SQLite database, spoken to in tables and rows. Names come from mappings only and values are always bound, so no
/// data can change a statement.
class ISQLiteConnection {
public:
    /// Monostate is NULL.
    using Value = std::variant<qint64, QString, std::monostate>;
    using Row = std::vector<Value>;

    struct Where {
        QString column;
        Value equals;
    };

    virtual ~ISQLiteConnection() = default;

    virtual QString DatabasePath() const = 0;
    virtual bool StoreDateTimeAsTicks() const = 0;

    /// Creates whatever is missing of the table, its columns and its indexes.
    virtual void CreateTable(const TableMapping& table) = 0;

    virtual std::vector<Row> Table(const TableMapping& table, const std::optional<Where>& where) = 0;
    virtual void Insert(const TableMapping& table, const Row& row) = 0;
    virtual void InsertOrReplace(const TableMapping& table, const Row& row) = 0;
    virtual void Update(const TableMapping& table, const Row& row) = 0;

    /// All rows or none.
    virtual void UpdateAll(const TableMapping& table, const std::vector<Row>& rows) = 0;
    virtual void Delete(const TableMapping& table, const Value& key) = 0;

    virtual void BeginTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Close() = 0;
};

} // namespace VONK::FileSync
