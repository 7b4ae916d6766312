/*
 * Replaces a zip in the mirror with the list of files it was extracted to, and later uses that
 * file to delete them again. UnzipFile writes the content into the twin folder and swaps the
 * manifest in last, so the file holds either the archive or the list. Unless a folder named like
 * the zip can go whole, RemoveZipFileContent tells the two apart by the first bytes and takes the
 * names from the zip's entries or from the lines. It leaves the file itself to its caller, and
 * must run while that file is still there.
 */
#include "sync/zip/ZipPackages.h"

#include "platform/Log.h"
#include "platform/storage/Disk.h"

#include <QDir>
#include <QDirIterator>

namespace VONK::FileSync {
namespace {

/// No file system takes a longer name, and a file that is no manifest must not be read into memory whole.
constexpr qint64 LONGEST_MANIFEST_LINE = 4096;

void DeleteListedFile(const QString& folder, const QString& name)
{
    // A file that cannot be deleted is logged and passed over, so that the rest of the list is
    // still worked through.
    try {
        const auto path = Platform::PathInside(folder, name);
        if (!path || !QFileInfo(*path).isFile())
            return;
        Platform::Disk::DeleteFile(*path);
        // The folders that the entry brought go with it once they are empty; the twin folder is left to the caller.
        for (QDir above = QFileInfo(*path).dir(); above.path() != folder && above.rmdir(above.path());)
            above.cdUp();
    } catch (const Platform::FileError& error) {
        Platform::Log::Warning(
            QString("Could not delete file in unzipped folder because Exception: %1 was thrown").arg(error.what()));
    }
}

// An extraction that never finished has left the zip itself in place of its manifest: its entries tell what it wrote.
QStringList NamesOfUnfinishedExtraction(const QString& zipPath)
{
    try {
        return Unzipper::OutputNamesOf(zipPath);
    } catch (const ZipException& error) {
        Platform::Log::Warning(QString("The content of a zip that cannot be read stays : ") + error.what());
        return {};
    }
}

void DeleteListedFiles(const QString& manifestPath, const QString& folder)
{
    QFile manifest(manifestPath);
    if (!manifest.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read a zip's list of files: " + manifest.errorString().toStdString());
    if (manifest.size() == 0)
        Platform::Log::Warning("File size was 0, this should never happen.");
    // Peeking leaves the read position at the start, so the loop below still gets the first line
    // whole.
    if (ZipPackages::CheckIfFileTextIsStillZipFile(QString::fromLatin1(manifest.peek(4)).split('\n'))) {
        for (const QString& name : NamesOfUnfinishedExtraction(manifestPath))
            DeleteListedFile(folder, name);
        return;
    }

    while (!manifest.atEnd()) {
        const QByteArray line = manifest.readLine(LONGEST_MANIFEST_LINE);
        // An empty line in the file still brings its line break, so no bytes at all before the end
        // means that reading failed; without the throw the loop might not end.
        if (line.isEmpty())
            throw std::runtime_error("Cannot read a zip's list of files: " + manifest.errorString().toStdString());
        DeleteListedFile(folder, QString::fromUtf8(line).remove('\n'));
    }
}

} // namespace

ZipPackages::ZipPackages(const QString& filesRoot, const QString& unzippedRoot)
    : _filesRoot(QDir::cleanPath(filesRoot)), _unzippedRoot(QDir::cleanPath(unzippedRoot)),
      _workFolder(QFileInfo(_filesRoot).path())
{}

bool ZipPackages::FileIsZipFile(const QString& filePath)
{
    return filePath.endsWith(".zip", Qt::CaseInsensitive);
}

void ZipPackages::UnzipFile(const QString& localPath, const CancellationHandlerPtr& cancellationHandler,
                            Unzipper& unzipper, AsyncExceptionCollector& exceptionCollector) const
try {
    const QString twinFolder = TwinFolderOf(localPath);
    const QStringList names = unzipper.Unzip(localPath, twinFolder, cancellationHandler);

    // Written beside and renamed, so that the file is the whole zip or the whole manifest, whenever the run dies.
    const QString newManifest = QDir(_workFolder).filePath(QString("manifest-%1.part").arg(qHash(localPath)));
    Platform::Disk::OutputFile manifest(newManifest);
    manifest.Write(names.join('\n').toUtf8());
    manifest.Close();

    QStringList written{newManifest};
    for (const QString& name : names)
        written.append(Platform::PathInside(twinFolder, name).value());
    // Content and list must be on disk before the move, which overwrites the zip, the local source
    // to extract them from again.
    Platform::Disk::Flush(written);
    Platform::Disk::Move(newManifest, localPath);
    Platform::Disk::Flush({QFileInfo(localPath).path()});
} catch (...) {
    exceptionCollector.SetException(std::current_exception());
    throw;
}

void ZipPackages::RemoveZipFileContent(const QString& filePath) const
{
    const QFileInfo zip(QString(filePath).replace('\\', '/'));
    const QString twinFolder = TwinFolderOf(zip.filePath());

    if (zip.isFile()) {
        // For ".zip", "..zip" and "...zip" there is no such folder: it would be the twin folder or its parent.
        const auto contentFolder = Platform::PathInside(twinFolder, zip.completeBaseName());
        // A zip "maps/town.zip" owns the folder "town" in the twin of "maps", which goes whole,
        // along with files that no list names.
        if (contentFolder && QFileInfo(*contentFolder).isDir())
            Platform::Disk::DeleteFolder(*contentFolder);
        else
            DeleteListedFiles(zip.filePath(), twinFolder);
    }
    // The twin folder is shared by the zips of one directory, so it goes only when no file is left
    // in it.
    DeleteUnzipDirectoryIfEmpty(twinFolder);
}

void ZipPackages::RemoveZipFilesContentForDirectory(const QString& directoryPath) const
{
    // Links are left out, so that the recursion stays within the directory and cannot run in
    // circles.
    const auto filter = QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QFileInfo& entry : QDir(directoryPath).entryInfoList(filter, QDir::DirsFirst)) {
        if (entry.isDir())
            RemoveZipFilesContentForDirectory(entry.filePath());
        else if (FileIsZipFile(entry.fileName()))
            RemoveZipFileContent(entry.filePath());
    }
}

bool ZipPackages::CheckIfFileTextIsStillZipFile(const QStringList& lines)
{
    const QByteArray start = lines.value(0).toUtf8();
    // A list may begin with "PK" too: "PK-logo.png" is peeked as "PK-l", and its third byte rules
    // a zip out. In a zip the fourth byte is one above the third.
    if (start.size() < 3 || !start.startsWith("PK") || !QByteArray("\x01\x03\x05\x07").contains(start[2]))
        return false;
    return start.size() == 3 || start[3] == start[2] + 1;
}

bool ZipPackages::CheckIfUnzipDirectoryIsEmptyRecursively(const QString& directoryPath)
{
    const auto anyFile = QDir::Files | QDir::Hidden | QDir::System;
    return QFileInfo(directoryPath).isDir()
           && !QDirIterator(directoryPath, anyFile, QDirIterator::Subdirectories).hasNext();
}

void ZipPackages::DeleteUnzipDirectoryIfEmpty(const QString& directoryPath)
{
    if (CheckIfUnzipDirectoryIsEmptyRecursively(directoryPath))
        Platform::Disk::DeleteFolder(directoryPath);
}

QString ZipPackages::TwinFolderOf(const QString& filePath) const
{
    const QString path = QDir::cleanPath(filePath);
    // The slash keeps a sibling such as "files2" from passing as the root "files".
    if (!path.startsWith(_filesRoot + '/'))
        throw std::invalid_argument("A zip must lie below the mirror's root.");
    // With roots "/d/files" and "/d/unzipped", "/d/files/maps/town.zip" gives "/d/unzipped/maps".
    return QFileInfo(_unzippedRoot + path.mid(_filesRoot.size())).path();
}

} // namespace VONK::FileSync
