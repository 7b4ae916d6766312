/*
 * Maps the server's paths to files under the storage root and changes them there. Server paths go
 * through FindLocalPath, which yields nothing for a path it cannot place; GetLocalPath turns that
 * into an exception, while the other callers treat it as absent. A download grows at
 * PartialFilePath, is moved into the mirror by Replace, and lasts once Flush has run. Extracted
 * content is removed before its zip, because the file in the zip's place tells which content is
 * its own.
 */
#include "sync/syncer/LocalMirror.h"

#include "platform/storage/Disk.h"
#include "sync/syncer/FileSyncException.h"

#include <QDir>

namespace VONK::FileSync {

namespace Disk = Platform::Disk;

LocalMirror::LocalMirror(const QString& storageRoot)
    : _storageRoot(QDir::cleanPath(QString(storageRoot).replace('\\', '/'))),
      _filesRoot(QDir::cleanPath(QDir(_storageRoot).filePath(FILES_SUBDIR))),
      _unzippedRoot(QDir::cleanPath(QDir(_storageRoot).filePath(UNZIP_SUBDIR))), _zips(_filesRoot, _unzippedRoot)
{
    Disk::CreateFolder(_filesRoot);
    Disk::CreateFolder(_unzippedRoot);
    for (const QFileInfo& partial : QDir(_storageRoot).entryInfoList({"*.part"}, QDir::Files))
        Disk::DeleteFile(partial.filePath());
}

QString LocalMirror::GetLocalPath(const QString& serverPath) const
{
    if (const auto path = FindLocalPath(serverPath))
        return *path;
    throw FileSyncException("The server names a path outside the storage root: " + serverPath);
}

bool LocalMirror::IsBelow(const QString& serverPath, const QString& serverFolder) const
{
    const auto path = FindLocalPath(serverPath);
    const auto folder = FindLocalPath(serverFolder);
    // The added slash keeps out siblings and the folder itself: neither "/maps2/a" nor "/maps" is
    // below "/maps".
    return path && folder && path->startsWith(*folder + '/');
}

QString LocalMirror::PartialFilePath(int id) const
{
    return QDir(_storageRoot).filePath(QString("download-%1.part").arg(id));
}

void LocalMirror::Replace(const QString& localPath, const QString& partialFilePath) const
{
    if (ZipPackages::FileIsZipFile(localPath))
        _zips.RemoveZipFileContent(localPath);

    Disk::CreateFolder(QFileInfo(localPath).path());
    Disk::Move(partialFilePath, localPath);
}

void LocalMirror::Flush(const QStringList& localPaths) const
{
    QStringList paths = localPaths;
    for (const QString& path : localPaths) {
        // A file's name is recorded in its folder, so each folder is flushed too, but once: two
        // files in one folder make three paths.
        if (const QString folder = QFileInfo(path).path(); !paths.contains(folder))
            paths.append(folder);
    }
    Disk::Flush(paths);
}

bool LocalMirror::Exists(const Resource& resource) const
{
    const QFileInfo local(FindLocalPath(resource.Path).value_or(QString()));
    // The kind must match as well: a folder where the row expects a file counts as missing.
    return resource.IsDirectory ? local.isDir() : local.isFile();
}

void LocalMirror::Delete(const Resource& resource) const
{
    const auto path = FindLocalPath(resource.Path);
    if (!path)
        return;

    if (resource.IsDirectory) {
        _zips.RemoveZipFilesContentForDirectory(*path);
        Disk::DeleteFolder(*path);
    } else {
        if (ZipPackages::FileIsZipFile(*path))
            _zips.RemoveZipFileContent(*path);
        Disk::DeleteFile(*path);
    }
}

std::optional<QString> LocalMirror::FindLocalPath(const QString& serverPath) const
{
    if (serverPath == "/")
        return _filesRoot;
    return serverPath.startsWith('/') ? Platform::PathInside(_filesRoot, serverPath.mid(1)) : std::nullopt;
}

} // namespace VONK::FileSync
