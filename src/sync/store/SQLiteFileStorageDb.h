#pragma once

#include "sync/store/IFileStorageDb.h"
#include "sync/store/ISQLiteConnection.h"

#include <memory>
#include <mutex>

namespace VONK::FileSync {

/// The store as a SQLite file in the storage root. Readers' devices hold such files, so the tables must not change.
/// One lock is held for the whole of each operation, as the integrity check calls from a worker thread.
class SQLiteFileStorageDb : public IFileStorageDb {
public:
    static inline const QString STORAGE_DB_NAME = "filestorage.db3";

    static bool ExistsInDirectory(const QString& storageRoot);
    static std::unique_ptr<SQLiteFileStorageDb> CreateInDirectory(const QString& dbDirectory);

    explicit SQLiteFileStorageDb(std::unique_ptr<ISQLiteConnection> connection);

    std::optional<Resource> GetResourceByPath(const QString& path) override;
    std::optional<Resource> GetResourceById(int id) override;
    void BeginTransaction() override;
    void CommitTransaction() override;
    void Store(const Resource& resource) override;
    void Remove(const Resource& resource) override;
    QString GetPath(const Resource& resource) override;
    std::vector<Resource> GetChildren(const Resource& resource) override;
    std::optional<Resource> GetParent(const Resource& resource) override;
    std::vector<Resource> GetAllResources() override;
    void Purge() override;
    int GetDataVersion() override;
    void CheckAndUpdateDataVersion(int version) override;
    void Dispose() override;

private:
    void Initialize();
    ISQLiteConnection& Connection();
    std::vector<Resource> Select(const std::optional<ISQLiteConnection::Where>& where);
    std::vector<Resource> AncestorsOf(const Resource& resource);
    void DeleteSubtree(const Resource& resource, QSet<int>& visited);

    std::recursive_mutex _mutex;
    std::unique_ptr<ISQLiteConnection> _connection;
    QString _databasePath;
};

} // namespace VONK::FileSync
