/*
 * Declares a SQLite connection that keeps its compiled statements and column lists for reuse.
 * SQLiteCpp is only forward-declared, so files that include this one do not depend on its headers.
 */
#pragma once

#include "sync/store/ISQLiteConnection.h"

#include <map>
#include <memory>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace VONK::FileSync {

/// The connection over SQLiteCpp, whose exceptions it passes on. One thread at a time may use it.
class SQLiteConnectionAdapter : public ISQLiteConnection {
public:
    /// Opens the file, or creates it.
    explicit SQLiteConnectionAdapter(const QString& databasePath, bool storeDateTimeAsTicks = false);
    ~SQLiteConnectionAdapter() override;

    QString DatabasePath() const override { return _databasePath; }
    // Only reported, for SQLiteFileStorageDb to check; the adapter converts no times itself.
    bool StoreDateTimeAsTicks() const override { return _storeDateTimeAsTicks; }

    void CreateTable(const TableMapping& table) override;
    std::vector<Row> Table(const TableMapping& table, const std::optional<Where>& where) override;
    void Insert(const TableMapping& table, const Row& row) override;
    void InsertOrReplace(const TableMapping& table, const Row& row) override;
    void Update(const TableMapping& table, const Row& row) override;
    void UpdateAll(const TableMapping& table, const std::vector<Row>& rows) override;
    void Delete(const TableMapping& table, const Value& key) override;
    void BeginTransaction() override;
    void Commit() override;
    void Close() override;

private:
    SQLite::Database& Database();
    // The reference lasts until Close, but the next call with the same SQL resets and rebinds the
    // statement behind it.
    SQLite::Statement& Prepare(const QString& sql, const Row& values);
    const QString& ColumnList(const TableMapping& table, const QString& pattern);
    QString InsertSql(const QString& verb, const TableMapping& table);

    QString _databasePath;
    bool _storeDateTimeAsTicks;
    // Null after Close.
    std::unique_ptr<SQLite::Database> _database;
    // Must stay below _database: members are destroyed in reverse order, and statements have to go
    // before their connection.
    std::map<QString, std::unique_ptr<SQLite::Statement>> _statements;
    std::map<QString, QString> _columnLists;
};

} // namespace VONK::FileSync
