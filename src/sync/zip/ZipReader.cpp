/*
 * Wraps a libzip archive that is opened read-only from a file or from bytes in memory. Both
 * factories go through Open, which reports failures as ZipException; entries are then named by
 * index and streamed to a sink in chunks.
 */
#include "sync/zip/ZipReader.h"

#include <QFile>
#include <QScopeGuard>

#include <zip.h>

namespace VONK {
namespace {

constexpr qsizetype BUFFER_SIZE = 65536;

[[noreturn]] void Fail(zip_error_t* error)
{
    throw ZipException(QString("The zip file could not be read: ") + zip_error_strerror(error));
}

zip_t* Open(const std::function<zip_source_t*(zip_error_t*)>& createSource)
{
    zip_error_t error;
    zip_error_init(&error);
    const auto cleaner = qScopeGuard([&] { zip_error_fini(&error); });

    zip_source_t* source = createSource(&error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // After a failed open the source still belongs to this function; after a successful one
        // the archive owns it.
        zip_source_free(source);
        Fail(&error);
    }
    return archive;
}

} // namespace

ZipReader::ZipReader(zip_t* archive, QByteArray data)
    : _data(std::move(data)), _archive(archive, zip_discard), _buffer(BUFFER_SIZE, Qt::Uninitialized)
{}

ZipReader ZipReader::FromFile(const QString& path)
{
    return {Open([&](zip_error_t* error) { return zip_source_file_create(QFile::encodeName(path), 0, -1, error); }),
            {}};
}

ZipReader ZipReader::FromMemory(QByteArray data)
{
    if (data.isEmpty()) // which the library would take for a new archive
        throw ZipException("The zip file could not be read: Not a zip archive");
    // The library reads from this buffer without copying it, so the reader must keep data, which
    // shares the same bytes, as long as the archive.
    return {Open([&](zip_error_t* error) { return zip_source_buffer_create(data.constData(), data.size(), 0, error); }),
            data};
}

qint64 ZipReader::EntryCount() const
{
    return zip_get_num_entries(_archive.get(), 0);
}

QString ZipReader::EntryName(qint64 index) const
{
    const char* name = zip_get_name(_archive.get(), index, ZIP_FL_ENC_GUESS);
    if (!name)
        Fail(zip_get_error(_archive.get()));
    return QString::fromUtf8(name);
}

void ZipReader::ReadEntry(qint64 index, const std::function<void(QByteArrayView)>& sink)
{
    zip_file_t* entry = zip_fopen_index(_archive.get(), index, 0);
    if (!entry)
        Fail(zip_get_error(_archive.get()));
    const auto closer = qScopeGuard([entry] { zip_fclose(entry); });

    // A negative count is an error and still enters the loop, while zero ends it; 70000 bytes take
    // at least two rounds.
    while (const zip_int64_t count = zip_fread(entry, _buffer.data(), _buffer.size())) {
        if (count < 0)
            Fail(zip_file_get_error(entry));
        // The next round overwrites the buffer, so a sink must copy what it keeps.
        sink({_buffer.constData(), count});
    }
}

} // namespace VONK
