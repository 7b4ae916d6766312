/*
 * Reads and writes whole files, with text and pictures turned into bytes first. The synchronous
 * writes pass through Report, which decides whether a failure goes to the callback or to the
 * caller. The asynchronous ones share WriteBytesAsync, which logs a failed write and answers
 * false.
 */
#include "framework/files/IOHelper.h"

#include "platform/Log.h"
#include "platform/scene/Tasks.h"
#include "platform/storage/Files.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QStringDecoder>

using namespace Platform;

namespace VONK::Library::Utils::IOHelper {

namespace {

const QString FILE_SCHEME = "file://";

// The success callback runs inside the try, so its exception is handled like a failed write, even
// though the file is already there.
void Report(const std::function<void()>& write, const SuccessCallback& onSuccess, const ErrorCallback& onError)
{
    try {
        write();
        if (onSuccess)
            onSuccess();
    } catch (const std::exception& failure) {
        if (!onError)
            throw;
        onError(failure);
    }
}

void WriteThroughBackup(const QByteArray& bytes, const QFileInfo& target)
{
    // For "save.json" this is "save_backup.tmp" in the same folder, which keeps the rename within
    // one file system.
    const QFileInfo backup(target.dir(), target.completeBaseName() + "_backup.tmp");
    // This removes the backup if the write or the rename fails. After a successful rename there is
    // nothing left under that name.
    const auto cleanUp = qScopeGuard([&] { QFile::remove(backup.filePath()); });
    WriteFileAtomically(backup.filePath(), bytes);

    // Unlike QFile's, this rename replaces the target in one step: there is no moment without a whole file.
    std::error_code error;
    std::filesystem::rename(backup.filesystemFilePath(), target.filesystemFilePath(), error);
    if (error)
        throw FileError(target.filePath() + ": " + QString::fromStdString(error.message()));
}

QByteArray Encode(const QImage& texture, const char* format, int quality = -1)
{
    QBuffer encoded;
    if (!texture.save(&encoded, format, quality))
        throw std::runtime_error(std::string("The texture could not be encoded as ") + format);
    return encoded.data();
}

QByteArray EncodeJpg(const QImage& texture, int quality)
{
    // A quality of -1 would select Qt's default, so it becomes 0 here, and 150 becomes 100.
    return Encode(texture, "JPEG", std::clamp(quality, 0, 100));
}

} // namespace

QByteArray ReadBytes(const QString& path)
{
    // A folder is not a file either, so it also gives empty bytes rather than an error.
    if (!QFileInfo(path).isFile())
        return {};
    if (auto bytes = ReadFile(path))
        return *std::move(bytes);
    throw FileError(path + ": the file could not be read");
}

QString ReadText(const QString& path)
{
    const QByteArray bytes = ReadBytes(path);
    QStringDecoder decoder(QStringDecoder::encodingForData(bytes).value_or(QStringDecoder::Utf8));
    return decoder(bytes);
}

void WriteBytes(const QByteArray& bytes, const QString& path, const SuccessCallback& onSuccess,
                const ErrorCallback& onError)
{
    Report([&] { WriteFileAtomically(path, bytes); }, onSuccess, onError);
}

void WriteText(const QString& text, const QString& path, bool useBackup, const SuccessCallback& onSuccess,
               const ErrorCallback& onError)
{
    if (useBackup)
        Report([&] { WriteThroughBackup(text.toUtf8(), QFileInfo(path)); }, onSuccess, onError);
    else
        WriteBytes(text.toUtf8(), path, onSuccess, onError);
}

// The parameters are taken by value because the coroutine can outlive the caller's arguments.
QCoro::Task<bool> WriteBytesAsync(QByteArray bytes, QString path)
{
    QFileInfo(path).dir().mkpath(".");
    const auto write = [bytes, path] { WriteFileAtomically(path, bytes); };
    try {
        co_await RunOnWorker(write);
        co_return true;
    } catch (const std::exception&) {
        Log::Exception(std::current_exception());
        co_return false;
    }
}

QByteArray WriteTexture2DAsJPG(const QImage& texture, const QString& path, int quality,
                               const SuccessCallback& onSuccess, const ErrorCallback& onError)
{
    // The encoding happens outside Report, so its failure is thrown to the caller even when there
    // is an error callback.
    const QByteArray bytes = EncodeJpg(texture, quality);
    WriteBytes(bytes, path, onSuccess, onError);
    return bytes;
}

QByteArray WriteTexture2DAsPNG(const QImage& texture, const QString& path, const SuccessCallback& onSuccess,
                               const ErrorCallback& onError)
{
    const QByteArray bytes = Encode(texture, "PNG");
    WriteBytes(bytes, path, onSuccess, onError);
    return bytes;
}

// Only the write goes to a worker; the encoding is done before it, in the coroutine itself. An
// encoding failure is thrown to whoever awaits the task, while a write failure is only logged and
// the bytes are still returned.
QCoro::Task<QByteArray> WriteTexture2DAsJPGAsync(QImage texture, QString path, int quality)
{
    const QByteArray bytes = EncodeJpg(texture, quality);
    co_await WriteBytesAsync(bytes, path);
    co_return bytes;
}

QCoro::Task<QByteArray> WriteTexture2DAsPNGAsync(QImage texture, QString path)
{
    const QByteArray bytes = Encode(texture, "PNG");
    co_await WriteBytesAsync(bytes, path);
    co_return bytes;
}

QString GetUriFromPath(const QString& path)
{
    return path.contains(FILE_SCHEME) ? path : FILE_SCHEME + path;
}

QString GetPathFromUri(QString uri)
{
    return uri.remove(FILE_SCHEME);
}

} // namespace VONK::Library::Utils::IOHelper
