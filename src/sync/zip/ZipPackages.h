#pragma once

#include "sync/zip/AsyncExceptionCollector.h"
#include "sync/zip/Unzipper.h"

namespace VONK::FileSync {

/// The zips of a mirror and their content. A zip at <files>/dir/name.zip is extracted into the twin folder
/// <unzipped>/dir and then overwritten with its manifest, the names it produced, one a line. So the content is stored
/// only once, and can be found again when the zip changes or goes. Any thread may call. Work files lie in the folder
/// above the mirror's root, named "*.part".
class ZipPackages {
public:
    ZipPackages(const QString& filesRoot, const QString& unzippedRoot);

    static bool FileIsZipFile(const QString& filePath);

    /// Returns once content and manifest are on disk. After a failure the file still holds the zip, whose entries then
    /// tell what to remove.
    void UnzipFile(const QString& localPath, const CancellationHandlerPtr& cancellationHandler, Unzipper& unzipper,
                   AsyncExceptionCollector& exceptionCollector) const;

    /// Deletes the folder that is named like the zip, or else the files of its manifest.
    void RemoveZipFileContent(const QString& filePath) const;
    void RemoveZipFilesContentForDirectory(const QString& directoryPath) const;

    /// Tells a zip whose extraction never finished from a manifest.
    static bool CheckIfFileTextIsStillZipFile(const QStringList& lines);

    static bool CheckIfUnzipDirectoryIsEmptyRecursively(const QString& directoryPath);
    static void DeleteUnzipDirectoryIfEmpty(const QString& directoryPath);

private:
    QString TwinFolderOf(const QString& filePath) const;

    QString _filesRoot;
    QString _unzippedRoot;
    QString _workFolder;
};

} // namespace VONK::FileSync
