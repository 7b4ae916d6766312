#pragma once

#include "sync/store/Resource.h"
#include "sync/zip/ZipPackages.h"

namespace VONK::FileSync {

/// The storage root on disk: the mirror of the server's tree, its unzipped twin, and downloads on their way in. Every
/// path from the server or from the store passes through here before it reaches the disk. Any thread may call.
class LocalMirror {
public:
    static inline const QString FILES_SUBDIR = "files";
    static inline const QString UNZIP_SUBDIR = "unzippedFiles";

    /// Creates the folders, and deletes the partial downloads of a run that died.
    explicit LocalMirror(const QString& storageRoot);

    const QString& StorageRoot() const { return _storageRoot; }
    const QString& FilesRoot() const { return _filesRoot; }
    const QString& UnzippedRoot() const { return _unzippedRoot; }
    const ZipPackages& Zips() const { return _zips; }

    /// Throws FileSyncException for a path that leaves the root.
    QString GetLocalPath(const QString& serverPath) const;

    /// Whether the first path stays within the root and lies strictly below the second.
    bool IsBelow(const QString& serverPath, const QString& serverFolder) const;

    /// Where a file grows until it is whole: outside the mirror, which so never holds half a file.
    QString PartialFilePath(int id) const;

    /// Puts a whole download in the place of its earlier version. It reaches the disk with the next Flush.
    void Replace(const QString& localPath, const QString& partialFilePath) const;

    /// Returns once these files of the mirror and their folders would survive a power cut.
    void Flush(const QStringList& localPaths) const;

    /// A row whose path leaves the root has no local copy: it does not exist, and nothing is deleted for it.
    bool Exists(const Resource& resource) const;
    void Delete(const Resource& resource) const;

private:
    std::optional<QString> FindLocalPath(const QString& serverPath) const;

    QString _storageRoot;
    QString _filesRoot;
    QString _unzippedRoot;
    ZipPackages _zips;
};

} // namespace VONK::FileSync
