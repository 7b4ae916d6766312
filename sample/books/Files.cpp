/*
 * Reads and writes whole files and packs a folder's files into one archive, with
 * std::runtime_error as the sign of failure. JSON and JPEG are first encoded in memory and then go
 * through the same function as raw bytes, so they share its folder creation and its check that
 * everything was written.
 */
#include "Files.h"

#include <QBuffer>
#include <zip.h>

namespace Sample {
namespace {

void Require(bool succeeded, const QString& action)
{
    if (!succeeded)
        throw std::runtime_error("Could not " + action.toStdString());
}

} // namespace

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "read " + path);
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // QFile buffers its writes, so a full disk may show only at flush(). Without that call the
    // error would surface in the destructor, where nobody sees it.
    Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush(), "write " + path);
}

void WriteJson(const QString& path, const Json& json)
{
    WriteFile(path, QByteArray::fromStdString(json.dump(2) + "\n"));
}

void WriteJpeg(const QString& path, const QImage& image)
{
    QBuffer buffer;
    Require(image.save(&buffer, "JPEG", 88), "encode " + path);
    WriteFile(path, buffer.data());
}

void ZipInPlace(const QDir& folder, const QString& archiveName)
{
    // A fixed date keeps the archive's hash, so regenerating the books does not look like an update.
    constexpr time_t modified = 1'700'000'000;

    // Sorting by name makes the order of the entries, and with it the archive's hash, independent
    // of the file system.
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    zip_t* archive = zip_open(qUtf8Printable(folder.filePath(archiveName)), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    Require(archive, "create " + archiveName);
    for (const QString& name : names) {
        zip_source_t* source = zip_source_file(archive, qUtf8Printable(folder.filePath(name)), 0, 0);
        const zip_int64_t index = zip_file_add(archive, qUtf8Printable(name), source, ZIP_FL_ENC_UTF_8);
        Require(index >= 0 && zip_file_set_mtime(archive, index, modified, 0) == 0, "pack " + name);
    }
    // libzip reads the added files only in zip_close(), so they must stay in place until it has
    // succeeded.
    Require(zip_close(archive) == 0, "write " + archiveName);
    for (const QString& name : names)
        QFile::remove(folder.filePath(name));
}

} // namespace Sample
