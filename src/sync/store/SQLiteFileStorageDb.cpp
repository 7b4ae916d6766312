/*
 * Keeps the tree of resources in one SQLite table and the data version in another.
 * CreateInDirectory opens the file, replacing a damaged one, and the constructor creates the
 * tables with the root and version rows that later calls count on. Resources are read through
 * Select and written as rows made by ToRow. Operations call each other while they hold the lock,
 * so the mutex has to be recursive. After Dispose, Connection throws for whatever still needs the
 * database.
 */
#include "sync/store/SQLiteFileStorageDb.h"

#include "platform/Log.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Files.h"
#include "sync/store/SQLiteConnectionAdapter.h"
#include "sync/store/Tables.h"

#include <QDir>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace VONK::FileSync {

using namespace Tables;
using Where = ISQLiteConnection::Where;

namespace {

std::optional<Resource> FirstOf(const std::vector<Resource>& resources)
{
    // Paths are not unique in the table; if several rows match, the first one returned is used.
    return resources.empty() ? std::nullopt : std::optional(resources.front());
}

std::unique_ptr<SQLiteFileStorageDb> Open(const QString& path)
{
    return std::make_unique<SQLiteFileStorageDb>(std::make_unique<SQLiteConnectionAdapter>(path, true));
}

bool IsDamaged(const SQLite::Exception& error)
{
    // Other errors, such as a locked file or a full disk, say nothing against the content, so the
    // file is not replaced for them.
    return error.getErrorCode() == SQLITE_NOTADB || error.getErrorCode() == SQLITE_CORRUPT;
}

} // namespace

bool SQLiteFileStorageDb::ExistsInDirectory(const QString& storageRoot)
{
    return QDir(storageRoot).exists(STORAGE_DB_NAME);
}

std::unique_ptr<SQLiteFileStorageDb> SQLiteFileStorageDb::CreateInDirectory(const QString& dbDirectory)
{
    Platform::Disk::CreateFolder(dbDirectory);
    const QString path = QDir(dbDirectory).filePath(STORAGE_DB_NAME);
    // SQLite reads the file only when it is first used, so damage shows in the statements that
    // Open runs rather than in the opening itself.
    try {
        return Open(path);
    } catch (const SQLite::Exception& error) {
        if (!IsDamaged(error))
            throw;
        // Its rows only tell which files are complete, so a fresh store merely fetches them again.
        Platform::Log::Error(QString("The store is damaged and set aside : ") + error.what());
        // Unwinding has already destroyed the failed connection, so the file is no longer held. If
        // it cannot be moved, the SQLite error goes on to the caller.
        if (!Platform::SetFileAside(path))
            throw;
        // SQLite finds these by name and would take the old database's log for that of the fresh
        // one.
        for (const char* companion : {"-wal", "-shm"})
            QFile::remove(path + companion);
        return Open(path);
    }
}

// The path is copied because Purge needs it when the connection is gone. _connection is declared
// first and so is set before Connection reads it here.
SQLiteFileStorageDb::SQLiteFileStorageDb(std::unique_ptr<ISQLiteConnection> connection)
    : _connection(std::move(connection)), _databasePath(Connection().DatabasePath())
{
    if (!Connection().StoreDateTimeAsTicks())
        throw std::invalid_argument("The database connection needs to store DateTime as ticks.");
    Initialize();
}

void SQLiteFileStorageDb::Initialize()
{
    Connection().CreateTable(RESOURCE);
    // This runs at each opening, so the rows are added only where missing and a reopened store
    // keeps its state.
    if (Select(Where{"Id", Resource::ROOT_ID}).empty())
        Connection().Insert(RESOURCE, ToRow(Resource::Root()));

    Connection().CreateTable(DATABASE_INFO);
    if (Connection().Table(DATABASE_INFO, std::nullopt).empty())
        Connection().Insert(DATABASE_INFO, ToRow(DatabaseInfo()));
}

std::optional<Resource> SQLiteFileStorageDb::GetResourceByPath(const QString& path)
{
    // A search for "\data\a.txt" looks for "/data/a.txt"; the rows must hold forward slashes to be
    // found.
    return FirstOf(Select(Where{"Path", QString(path).replace('\\', '/')}));
}

std::optional<Resource> SQLiteFileStorageDb::GetResourceById(int id)
{
    return FirstOf(Select(Where{"Id", id}));
}

std::optional<Resource> SQLiteFileStorageDb::GetParent(const Resource& resource)
{
    // The root's ParentId of 0 finds nothing as long as no row has that id, which ends a walk
    // upwards.
    return GetResourceById(resource.ParentId);
}

std::vector<Resource> SQLiteFileStorageDb::GetChildren(const Resource& resource)
{
    return Select(Where{"ParentId", resource.Id});
}

std::vector<Resource> SQLiteFileStorageDb::GetAllResources()
{
    return Select(std::nullopt);
}

QString SQLiteFileStorageDb::GetPath(const Resource& resource)
{
    if (resource.ParentId <= 0)
        return "/";

    // Built from the names, not from the Path column. For c in folder b below the root, "/c"
    // becomes "/b/c"; then the root, with ParentId 0, ends the loop without adding its own "/".
    QString path = '/' + resource.Name;
    for (const Resource& ancestor : AncestorsOf(resource)) {
        if (ancestor.ParentId <= 0)
            break;
        path.prepend('/' + ancestor.Name);
    }
    return path;
}

void SQLiteFileStorageDb::BeginTransaction()
{
    // The lock covers this statement, not the whole transaction: what other threads write before
    // the commit becomes part of it.
    const std::scoped_lock lock(_mutex);
    Connection().BeginTransaction();
}

void SQLiteFileStorageDb::CommitTransaction()
{
    const std::scoped_lock lock(_mutex);
    Connection().Commit();
}

void SQLiteFileStorageDb::Store(const Resource& resource)
{
    const std::scoped_lock lock(_mutex);
    Connection().InsertOrReplace(RESOURCE, ToRow(resource));
}

void SQLiteFileStorageDb::Remove(const Resource& resource)
{
    // Ancestors first: whenever this is interrupted, no folder claims to be complete with a row missing below it.
    const std::scoped_lock lock(_mutex);
    for (const Resource& ancestor : AncestorsOf(resource))
        Store(ancestor.AsChanged());

    QSet<int> visited;
    DeleteSubtree(resource, visited);
}

int SQLiteFileStorageDb::GetDataVersion()
{
    const std::scoped_lock lock(_mutex);
    // Initialize has made sure of this row; without it, at() would throw.
    return ToDatabaseInfo(Connection().Table(DATABASE_INFO, std::nullopt).at(0)).DataVersion;
}

void SQLiteFileStorageDb::CheckAndUpdateDataVersion(int version)
{
    const std::scoped_lock lock(_mutex);
    DatabaseInfo info = ToDatabaseInfo(Connection().Table(DATABASE_INFO, std::nullopt).at(0));
    if (info.DataVersion == version)
        return;

    std::vector<ISQLiteConnection::Row> folders;
    for (Resource& folder : Select(Where{"IsDirectory", 1})) {
        // Unlike AsChanged this leaves LastModified alone. Files keep their hashes, as only
        // folders are selected.
        folder.Hash.reset();
        folders.push_back(ToRow(folder));
    }
    Connection().UpdateAll(RESOURCE, folders);

    // Recorded last: if this is interrupted earlier, the old version still differs and the next
    // call marks the folders again.
    info.DataVersion = version;
    Connection().Update(DATABASE_INFO, ToRow(info));
}

void SQLiteFileStorageDb::Dispose()
{
    const std::scoped_lock lock(_mutex);
    // The move leaves the member null, so a second Dispose, or a Purge after it, has nothing left
    // to close.
    if (const auto connection = std::move(_connection))
        connection->Close();
}

void SQLiteFileStorageDb::Purge()
{
    // Closed first, because Windows does not normally delete a file that is open.
    Dispose();
    Platform::Disk::DeleteFile(_databasePath);
}

ISQLiteConnection& SQLiteFileStorageDb::Connection()
{
    if (!_connection)
        throw std::logic_error(
            "Database connection not set. Did you call dispose already? If so, you need to re-initialize.");
    return *_connection;
}

std::vector<Resource> SQLiteFileStorageDb::Select(const std::optional<Where>& where)
{
    const std::scoped_lock lock(_mutex);
    // The rows are copied out, so callers may store or delete while they go through the result.
    std::vector<Resource> resources;
    std::ranges::transform(Connection().Table(RESOURCE, where), std::back_inserter(resources), ToResource);
    return resources;
}

// Parent ids come from the server, so both walks must survive a ring of them.

std::vector<Resource> SQLiteFileStorageDb::AncestorsOf(const Resource& resource)
{
    const std::scoped_lock lock(_mutex);
    std::vector<Resource> ancestors;
    // Starting with the resource's own id ends a ring in time: if 5 has parent 7 and 7 has parent
    // 5, the ancestors of 5 are just 7.
    QSet<int> visited{resource.Id};
    for (auto parent = GetParent(resource); parent && !visited.contains(parent->Id); parent = GetParent(*parent)) {
        visited.insert(parent->Id);
        ancestors.push_back(*parent);
    }
    return ancestors;
}

void SQLiteFileStorageDb::DeleteSubtree(const Resource& resource, QSet<int>& visited)
{
    // Marked before going down, so that a ring leading back here does not recurse for ever.
    visited.insert(resource.Id);
    if (resource.IsDirectory) {
        for (const Resource& child : GetChildren(resource)) {
            if (!visited.contains(child.Id))
                DeleteSubtree(child, visited);
        }
    }
    // The row goes after those below it, so an interrupted removal can be repeated from the same
    // resource.
    Connection().Delete(RESOURCE, resource.Id);
}

} // namespace VONK::FileSync
