/*
 * Builds store rows: the fixed root, one from the server's metadata, and a copy marked as changed.
 */
#include "sync/store/Resource.h"

namespace VONK::FileSync {

Resource Resource::Root()
{
    // ParentId stays 0, which GetPath takes for the top of the tree.
    return {.Id = ROOT_ID, .Name = "/", .Path = "/", .IsDirectory = true, .Platform = PlatformType::None};
}

Resource Resource::CreateFromMetaData(const ResourceMetaData& remote)
{
    // Version is not among these and stays 0.
    return {.Id = remote.Id,
            .Name = remote.Name,
            .Extension = remote.Extension,
            .Path = remote.Path,
            .ParentId = remote.ParentId,
            .IsDirectory = remote.IsDirectory,
            .Platform = remote.Platform,
            .LastModified = remote.LastModified,
            .Hash = remote.Hash,
            .Size = remote.Size};
}

Resource Resource::AsChanged() const
{
    Resource changed = *this;
    changed.LastModified = -1;
    changed.Hash.reset();
    return changed;
}

} // namespace VONK::FileSync
