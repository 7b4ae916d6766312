/*
 * Converts between folders and in-memory trees, builds zips and turns exceptions into text for the
 * sync tests. A tree maps relative paths to contents, so two folders can be compared as plain
 * values.
 */
#include "Folders.h"

#include "platform/storage/Disk.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <zip.h>

namespace Testing {

void WriteTree(const QString& folder, const Tree& files)
{
    for (const auto& [name, content] : files) {
        const QFileInfo file(folder + '/' + name);
        Platform::Disk::CreateFolder(file.path());
        Platform::Disk::OutputFile(file.filePath()).Write(content);
    }
}

Tree ReadTree(const QString& folder)
{
    Tree files;
    // Hidden files are included, so that stray ones show up in a comparison. An empty folder
    // yields no entry.
    for (QDirIterator entry(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entry.hasNext();) {
        const QString path = entry.next();
        files[QDir(folder).relativeFilePath(path)] = Platform::ReadFile(path).value();
    }
    return files;
}

QByteArray ZipOf(const std::vector<std::pair<QString, QByteArray>>& entries)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("new.zip");
    zip_t* archive = zip_open(qPrintable(path), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : entries) {
        // libzip does not copy the content and reads it in zip_close, so the entries must live
        // until then. The 0 leaves their memory to the caller.
        zip_source_t* source = zip_source_buffer(archive, content.constData(), content.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, name.toUtf8(), source, 0), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return Platform::ReadFile(path).value();
}

QString FailureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no failure";
}

} // namespace Testing
