#pragma once

#include <QCoroTask>
#include <QImage>
#include <functional>

/// Whole files, read and written. A write creates its folder, and one that fails leaves the old file as it was.
namespace VONK::Library::Utils::IOHelper {

using SuccessCallback = std::function<void()>;
/// Also gets what the success callback throws. Without one, the failure is thrown to the caller.
using ErrorCallback = std::function<void(const std::exception& failure)>;

/// A missing file is empty; one that cannot be read throws Platform::FileError.
QByteArray ReadBytes(const QString& path);
/// UTF-8, unless a byte order mark says otherwise.
QString ReadText(const QString& path);

void WriteBytes(const QByteArray& bytes, const QString& path, const SuccessCallback& onSuccess = {},
                const ErrorCallback& onError = {});
/// With the backup, the text goes to "<name>_backup.tmp" first, which is then renamed over the file.
void WriteText(const QString& text, const QString& path, bool useBackup = true, const SuccessCallback& onSuccess = {},
               const ErrorCallback& onError = {});
/// On a worker thread. A failure is logged, and answered with false.
QCoro::Task<bool> WriteBytesAsync(QByteArray bytes, QString path);

/// These answer the encoded picture, whether or not it could be written.
QByteArray WriteTexture2DAsJPG(const QImage& texture, const QString& path, int quality = 75,
                               const SuccessCallback& onSuccess = {}, const ErrorCallback& onError = {});
QByteArray WriteTexture2DAsPNG(const QImage& texture, const QString& path, const SuccessCallback& onSuccess = {},
                               const ErrorCallback& onError = {});
QCoro::Task<QByteArray> WriteTexture2DAsJPGAsync(QImage texture, QString path, int quality = 75);
QCoro::Task<QByteArray> WriteTexture2DAsPNGAsync(QImage texture, QString path);

/// These only add or remove "file://"; nothing is escaped.
QString GetUriFromPath(const QString& path);
QString GetPathFromUri(QString uri);

} // namespace VONK::Library::Utils::IOHelper
