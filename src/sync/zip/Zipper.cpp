#include "sync/zip/Zipper.h"

#include "platform/storage/Disk.h"
#include "sync/zip/ZipReader.h"

#include <QDir>
#include <QScopeGuard>

#include <zip.h>

namespace VONK::FileSync {
namespace {

constexpr zip_uint32_t COMPRESSION_LEVEL = 3;

void Check(bool succeeded, zip_t* archive)
{
    if (!succeeded)
        throw ZipException(QString("The zip file could not be written: ") + zip_strerror(archive));
}

void AddFile(zip_t* archive, const QString& path, const QString& name, const QString& password)
{
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(path), 0, -1);
    const zip_int64_t index = source ? zip_file_add(archive, name.toUtf8(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0)
        zip_source_free(source);
    Check(index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, COMPRESSION_LEVEL) == 0, archive);
    if (!password.isEmpty())
        Check(zip_file_set_encryption(archive, index, ZIP_EM_AES_256, password.toUtf8()) == 0, archive);
}

void AddFolder(zip_t* archive, const QDir& folder, const QString& prefix, const QString& password)
{
    for (QString name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString path = folder.filePath(name);
        AddFile(archive, path, prefix + name.replace('\\', '/'), password);
    }
    const auto subfolders = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QString& name : folder.entryList(subfolders, QDir::Name))
        AddFolder(archive, folder.filePath(name), prefix + name + '/', password);
}

/// The library writes no file for an archive without entries.
void WriteEmptyZip(const QString& path)
{
    constexpr qsizetype END_RECORD_SIZE = 22;
    Platform::Disk::OutputFile file(path);
    file.Write(QByteArray("PK\x05\x06").leftJustified(END_RECORD_SIZE, '\0'));
    file.Close();
}

} // namespace

void Zipper::Zip(const QString& outPathname, const QString& password, const QString& folderName)
{
    const QDir folder(folderName.endsWith('\\') ? folderName.chopped(1) : folderName);
    if (!folder.exists())
        throw ZipException("There is no folder " + folderName);

    zip_t* archive = zip_open(QFile::encodeName(outPathname), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw ZipException("The zip file could not be created: " + outPathname);
    auto discarder = qScopeGuard([archive] { zip_discard(archive); });

    AddFolder(archive, folder, {}, password);
    if (zip_get_num_entries(archive, 0) == 0)
        return WriteEmptyZip(outPathname);
    Check(zip_close(archive) == 0, archive);
    discarder.dismiss();
}

} // namespace VONK::FileSync
