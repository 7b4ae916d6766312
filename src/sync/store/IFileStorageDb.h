#pragma once

#include "sync/store/Resource.h"

namespace VONK::FileSync {

/// The synchroniser's memory: a tree of rows, linked by their parent ids. Any thread may call it.
class IFileStorageDb {
public:
    virtual ~IFileStorageDb() = default;

    virtual std::optional<Resource> GetResourceByPath(const QString& path) = 0;
    virtual std::optional<Resource> GetResourceById(int id) = 0;
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;

    /// Inserts or replaces by id.
    virtual void Store(const Resource& resource) = 0;

    /// Marks every folder above the resource as changed, then deletes its row and all rows below it.
    virtual void Remove(const Resource& resource) = 0;

    /// The path that the names of the resource and its ancestors spell.
    virtual QString GetPath(const Resource& resource) = 0;
    virtual std::vector<Resource> GetChildren(const Resource& resource) = 0;
    virtual std::optional<Resource> GetParent(const Resource& resource) = 0;
    virtual std::vector<Resource> GetAllResources() = 0;

    /// Closes the store and deletes its file.
    virtual void Purge() = 0;
    virtual int GetDataVersion() = 0;

    /// Another version than the recorded one marks every folder as changed.
    virtual void CheckAndUpdateDataVersion(int version) = 0;

    /// Closes the store; every later operation throws.
    virtual void Dispose() = 0;
};

} // namespace VONK::FileSync
