/*
 * Extracts the entries of a zip one by one on the calling thread. Unzip opens the archive and
 * loops over UpdateUnzipProgress, which picks the output name, checks the destination, writes the
 * entry and reports it. Other threads reach the loop through two flags: a pause takes hold between
 * entries, a cancel also between the chunks of one entry. The mutex guards the progress snapshot
 * and pairs the flags with their condition variable.
 */
#include "sync/zip/Unzipper.h"

#include "platform/storage/Disk.h"

#include <QFile>
#include <QScopeGuard>

namespace VONK::FileSync {
namespace {

const QString IOS_MARKER = "_p-ios";
const QString ANDROID_MARKER = "_p-android";

} // namespace

QStringList Unzipper::Unzip(const QString& zipFilePath, const QString& outputPath,
                            CancellationHandlerPtr cancellationHandler)
{
    // Must come before the callback is registered: for a token that is already stopped, the
    // callback runs Cancel at once, and a later reset would lose it.
    _isCanceled = false;
    const auto source = CancellationHandler::BuildInstanceIfNull(cancellationHandler)->CancellationTokenSource();
    const std::stop_callback registration(source.get_token(), [this] { Cancel(); });

    _zip = ZipReader::FromFile(zipFilePath);
    const auto closer = qScopeGuard([this] { _zip.reset(); });
    _outPath = outputPath;
    _lastCreatedFolder.clear();
    _fileAmount = _zip->EntryCount();

    for (_fileIndex = 1; _fileIndex <= _fileAmount;) {
        WaitWhilePaused();
        ThrowIfCanceled();
        UpdateUnzipProgress();
    }
    ThrowIfCanceled();
    return fileList;
}

void Unzipper::UpdateUnzipProgress()
{
    // Counts from one and advances before any exit, so that skipped entries move the loop on too;
    // the second of four entries reports 0.5.
    const qint64 number = _fileIndex++;
    const QString entryName = _zip.value().EntryName(number - 1);
    const auto name = OutputNameOf(entryName);
    if (!name)
        return;

    const auto destination = Platform::PathInside(_outPath, *name);
    if (!destination)
        throw ZipException("A zip entry leads outside its folder: " + entryName);

    fileList.append(*name);
    WriteEntry(number - 1, *destination);

    const UnzipInfo progress{entryName, *destination, float(number) / float(_fileAmount)};
    {
        const std::scoped_lock lock(_mutex);
        _progressInfo = progress;
    }
    // Emitted without the lock, since a directly connected slot may call ProgressInfo, which takes
    // it.
    emit progressChanged(progress);
}

void Unzipper::WriteEntry(qint64 index, const QString& destination)
{
    if (const QString folder = destination.left(destination.lastIndexOf('/')); folder != _lastCreatedFolder) {
        Platform::Disk::CreateFolder(folder);
        _lastCreatedFolder = folder;
    }

    // An entry cut short by a failure or a cancel goes, so that nothing plays half a video.
    auto cutShort = qScopeGuard([&destination] { QFile::remove(destination); });
    {
        // This scope destroys the file object before the guard outside it removes the file.
        Platform::Disk::OutputFile file(destination);
        _zip->ReadEntry(index, [&](QByteArrayView chunk) {
            ThrowIfCanceled();
            file.Write(chunk);
        });
        file.Close();
    }
    cutShort.dismiss();
}

std::optional<QString> Unzipper::OutputNameOf(const QString& entryName)
{
    if (entryName.endsWith('/') || entryName.endsWith('\\') || entryName.contains(IOS_MARKER))
        return std::nullopt;
    return QString(entryName).remove(ANDROID_MARKER);
}

QStringList Unzipper::OutputNamesOf(const QString& zipFilePath)
{
    const ZipReader zip = ZipReader::FromFile(zipFilePath);
    QStringList names;
    for (qint64 index = 0; index < zip.EntryCount(); ++index) {
        if (const auto name = OutputNameOf(zip.EntryName(index)))
            names.append(*name);
    }
    return names;
}

Unzipper::UnzipInfo Unzipper::ProgressInfo() const
{
    const std::scoped_lock lock(_mutex);
    return _progressInfo;
}

void Unzipper::Cancel()
{
    // The flag is atomic, yet set under the mutex: otherwise a waiter between its check and its
    // sleep could miss the wake-up.
    const std::scoped_lock lock(_mutex);
    _isCanceled = true;
    _flagsChanged.notify_all();
}

void Unzipper::SetIsPaused(bool isPaused)
{
    const std::scoped_lock lock(_mutex);
    _isPaused = isPaused;
    _flagsChanged.notify_all();
}

void Unzipper::WaitWhilePaused()
{
    std::unique_lock lock(_mutex);
    _flagsChanged.wait(lock, [this] { return !_isPaused || _isCanceled; });
}

void Unzipper::ThrowIfCanceled() const
{
    if (_isCanceled)
        throw OperationCanceledException();
}

} // namespace VONK::FileSync
