/*
 * Turns table mappings and rows into SQL and runs it through SQLiteCpp. An operation on rows
 * builds its text from the names in the mapping and gives it to Prepare, which binds the values to
 * a statement cached under that text. Since equal text means the same statement, a caller must be
 * done with one before it prepares the same SQL again. Close drops the statements and the
 * database, after which Database throws.
 */
#include "sync/store/SQLiteConnectionAdapter.h"

#include <QStringList>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/Savepoint.h>

namespace VONK::FileSync {
namespace {

/// The pattern once for each column, with {name} and {type} filled in.
QStringList ForEachColumn(const TableMapping& table, const QString& pattern)
{
    QStringList parts;
    // A pattern without placeholders is simply repeated: "?" gives one question mark for each
    // column, as InsertSql needs.
    for (const auto& column : table.columns)
        parts.append(QString(pattern).replace("{name}", column.name).replace("{type}", column.declaredType));
    return parts;
}

ISQLiteConnection::Row ReadRow(SQLite::Statement& query, const TableMapping& table)
{
    // Values are taken by position, so the query has to select the columns in the mapping's order,
    // as ColumnList does.
    ISQLiteConnection::Row row;
    for (int index = 0; const auto& column : table.columns) {
        const SQLite::Column value = query.getColumn(index++);
        // NULL is asked for first, because SQLite would convert it to 0 or to empty text and the
        // difference would be lost.
        if (value.isNull())
            row.emplace_back(std::monostate());
        else if (column.declaredType.startsWith("varchar"))
            row.emplace_back(QString::fromStdString(value.getString()));
        else
            row.emplace_back(qint64(value.getInt64()));
    }
    return row;
}

} // namespace

SQLiteConnectionAdapter::SQLiteConnectionAdapter(const QString& databasePath, bool storeDateTimeAsTicks)
    : _databasePath(databasePath), _storeDateTimeAsTicks(storeDateTimeAsTicks),
      _database(
          std::make_unique<SQLite::Database>(databasePath.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE))
{
    // A commit then does not wait for the disk. A power cut may cost the last rows, but never the ones before them,
    // and a lost row only means that its file is fetched again.
    _database->exec("pragma journal_mode = wal; pragma synchronous = normal");
}

// Defined here because the header only forward-declares the SQLite classes, and unique_ptr needs
// them complete to delete them.
SQLiteConnectionAdapter::~SQLiteConnectionAdapter() = default;

void SQLiteConnectionAdapter::CreateTable(const TableMapping& table)
{
    QStringList definitions = ForEachColumn(table, R"("{name}" {type})");
    // The first column becomes the key, so a mapping needs at least one column.
    definitions.first() += " primary key not null";
    Prepare(QString(R"(create table if not exists "%1" (%2))").arg(table.name, definitions.join(", ")), {}).exec();

    for (qsizetype index = 0; const auto& column : table.columns) {
        // SQLite ignores case in column names: an existing "id" counts as "Id", and adding it
        // again would fail.
        auto& existing =
            Prepare("select 1 from pragma_table_info(?) where name = ? collate nocase", {table.name, column.name});
        const bool exists = existing.executeStep();
        // The cached statement would otherwise stay open on the schema while the table is altered.
        existing.reset();
        if (!exists)
            Prepare(QString(R"(alter table "%1" add column %2)").arg(table.name, definitions[index]), {}).exec();
        if (column.isIndexed)
            Prepare(QString(R"(create index if not exists "%1_%2" on "%1" ("%2"))").arg(table.name, column.name), {})
                .exec();
        ++index;
    }
}

std::vector<ISQLiteConnection::Row> SQLiteConnectionAdapter::Table(const TableMapping& table,
                                                                   const std::optional<Where>& where)
{
    // A condition on NULL finds no row, since "=" is not true for NULL in SQL.
    const QString all = QString(R"(select %1 from "%2")").arg(ColumnList(table, R"("{name}")"), table.name);
    auto& query =
        where ? Prepare(QString(R"(%1 where "%2" = ?)").arg(all, where->column), {where->equals}) : Prepare(all, {});
    std::vector<Row> rows;
    while (query.executeStep())
        rows.push_back(ReadRow(query, table));
    return rows;
}

void SQLiteConnectionAdapter::Insert(const TableMapping& table, const Row& row)
{
    Prepare(InsertSql("insert", table), row).exec();
}

void SQLiteConnectionAdapter::InsertOrReplace(const TableMapping& table, const Row& row)
{
    Prepare(InsertSql("insert or replace", table), row).exec();
}

void SQLiteConnectionAdapter::Update(const TableMapping& table, const Row& row)
{
    // For the columns Id and Name this ends in: set "Id" = ?,"Name" = ? where "Id" = ?1. The plain
    // marks take the numbers 1 and 2, and ?1 uses the first value again, so the row is bound just
    // once. A key that no row has changes nothing and raises no error.
    const QString sql = QString(R"(update "%1" set %2 where "%3" = ?1)")
                            .arg(table.name, ColumnList(table, R"("{name}" = ?)"), table.columns[0].name);
    Prepare(sql, row).exec();
}

void SQLiteConnectionAdapter::UpdateAll(const TableMapping& table, const std::vector<Row>& rows)
{
    // A savepoint, unlike "begin", also works inside an open transaction. If an update throws, its
    // destructor rolls back the rows already written.
    SQLite::Savepoint savepoint(Database(), "UpdateAll");
    for (const Row& row : rows)
        Update(table, row);
    savepoint.release();
}

void SQLiteConnectionAdapter::Delete(const TableMapping& table, const Value& key)
{
    Prepare(QString(R"(delete from "%1" where "%2" = ?)").arg(table.name, table.columns[0].name), {key}).exec();
}

void SQLiteConnectionAdapter::BeginTransaction()
{
    Database().exec("begin");
}

void SQLiteConnectionAdapter::Commit()
{
    Database().exec("commit");
}

void SQLiteConnectionAdapter::Close()
{
    // Statements must be finalised before their connection closes.
    _statements.clear();
    _database.reset();
}

// Every statement of the store is built anew from these lists, many times a second during a synchronisation.
const QString& SQLiteConnectionAdapter::ColumnList(const TableMapping& table, const QString& pattern)
{
    // The key holds the table's name but not its columns, so one name must stand for one set of
    // columns.
    QString& list = _columnLists[table.name + '\n' + pattern];
    if (list.isEmpty())
        list = ForEachColumn(table, pattern).join(',');
    return list;
}

QString SQLiteConnectionAdapter::InsertSql(const QString& verb, const TableMapping& table)
{
    // Both references stay valid although the second call may add a list: std::map does not move
    // its entries.
    return QString(R"(%1 into "%2" (%3) values (%4))")
        .arg(verb, table.name, ColumnList(table, R"("{name}")"), ColumnList(table, "?"));
}

SQLite::Database& SQLiteConnectionAdapter::Database()
{
    if (!_database)
        throw std::logic_error("The database is closed.");
    return *_database;
}

SQLite::Statement& SQLiteConnectionAdapter::Prepare(const QString& sql, const Row& values)
{
    // If compiling throws, the null entry stays and the next call tries again.
    auto& statement = _statements[sql];
    if (!statement)
        statement = std::make_unique<SQLite::Statement>(Database(), sql.toStdString());

    statement->tryReset(); // would otherwise throw the failure of its last use once more
    // SQLite counts parameters from 1. A reset keeps old bindings, so the values must cover all
    // placeholders, or one from an earlier call would be used again.
    for (int index = 1; const Value& value : values) {
        if (const auto* number = std::get_if<qint64>(&value))
            statement->bind(index++, int64_t(*number));
        else if (const auto* text = std::get_if<QString>(&value))
            statement->bind(index++, text->toStdString());
        else
            statement->bind(index++);
    }
    return *statement;
}

} // namespace VONK::FileSync
