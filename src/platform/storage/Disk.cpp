/*
 * Wraps POSIX and std::filesystem calls so that their failures surface as a FileError with the
 * system's error number. Paths go through Native into the file system's encoding, and Fail picks
 * the message. OutputFile owns one descriptor: Write starts write-back as data accumulates, Close
 * throws on a late error, and the destructor closes without a report whatever is still open.
 * Neither Write nor Close waits for the data to reach the disk; that takes Flush.
 */
#include "platform/storage/Disk.h"

#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace Platform::Disk {
namespace {

/// Beyond so many files it is faster to flush their whole volume once.
constexpr qsizetype MOST_SINGLE_FLUSHES = 64;

/// The disk is set to work in steps of this size, so that little is left to do when a large file is flushed.
constexpr qint64 WRITE_BACK_STEP = 8 * 1024 * 1024;

std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The default argument is evaluated at the call, so errno must still be that of the failed
// operation.
[[noreturn]] void Fail(const char* action, int error = errno)
{
    if (error == ENOSPC || error == EDQUOT)
        throw FileError("Disk full", error);
    throw FileError(QString("Cannot %1: %2").arg(action, qt_error_string(error)), error);
}

void FlushWith(int (*flush)(int), const QString& path)
{
    const int descriptor = open(Native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        Fail("open a file");
    // Also closes the descriptor when the flush below fails and throws.
    const auto closer = qScopeGuard([descriptor] { close(descriptor); });
    if (flush(descriptor) != 0)
        Fail("write to a file");
}

} // namespace

void CreateFolder(const QString& path)
{
    std::error_code error;
    std::filesystem::create_directories(Native(path), error);
    if (error)
        Fail("create a folder", error.value());
}

void DeleteFile(const QString& path)
{
    // ENOTDIR means that a parent in the path is a plain file, so the path cannot exist either.
    if (unlink(Native(path).c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
        Fail("delete a file");
}

void DeleteFolder(const QString& path)
{
    std::error_code error;
    std::filesystem::remove_all(Native(path), error);
    if (error && error != std::errc::not_a_directory)
        Fail("delete a folder", error.value());
}

void Move(const QString& from, const QString& to)
{
    // rename works only within one file system; between two it fails and this throws.
    if (rename(Native(from).c_str(), Native(to).c_str()) != 0)
        Fail("move a file");
}

void Flush(const QStringList& paths)
{
    // syncfs flushes the volume that holds the given descriptor, so the first path stands for all:
    // 64 paths cost 64 fsync calls, 65 cost one syncfs.
    if (paths.size() > MOST_SINGLE_FLUSHES)
        return FlushWith(syncfs, paths.first());
    for (const QString& path : paths)
        FlushWith(fsync, path);
}

OutputFile::OutputFile(const QString& path)
    : _descriptor(open(Native(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666))
{
    if (_descriptor < 0)
        Fail("create a file");
}

OutputFile::~OutputFile()
{
    if (_descriptor >= 0)
        close(_descriptor);
}

void OutputFile::Write(QByteArrayView data)
{
    _bytesSinceWriteBack += data.size();
    while (!data.isEmpty()) {
        // A write may take only part of the data; the loop goes on with the rest, and repeats a
        // call that a signal interrupted.
        const ssize_t written = write(_descriptor, data.data(), size_t(data.size()));
        if (written >= 0)
            data = data.sliced(written);
        else if (errno != EINTR)
            Fail("write to a file");
    }
    if (_bytesSinceWriteBack >= WRITE_BACK_STEP) {
        // Starts the write-out without waiting for it to finish. Offset 0 with length 0 covers the
        // file up to its end.
        sync_file_range(_descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
        _bytesSinceWriteBack = 0;
    }
}

void OutputFile::Close()
{
    // The member becomes -1 before the result is examined, so the destructor does not close the
    // same number again when this throws.
    if (_descriptor >= 0 && close(std::exchange(_descriptor, -1)) != 0)
        Fail("write to a file");
}

} // namespace Platform::Disk
