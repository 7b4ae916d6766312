#include "sync/syncer/FileSyncer.h"

#include "platform/scene/EachFrame.h"
#include "platform/web/WebErrors.h"
#include "sync/requests/WwwAsyncException.h"

#include <QFileInfo>

namespace VONK::FileSync {

QCoro::Task<> FileSyncer::DownloadFileAsync(const ResourceMetaData& remote, CancellationHandlerPtr handler)
{
    const qint64 bytesBefore = _downloadedBytes;
    const QString partialFile = _mirror.PartialFilePath(remote.Id);
    try {
        const QString localPath = _mirror.GetLocalPath(remote.Path);
        emit downloadFileStarted();
        co_await FetchFile(remote, partialFile, handler);

        // Up to here the earlier version was whole, and its row was right. From here on the file's row is unfinished:
        // named in the store before the file reaches the mirror, so that a run that dies now can still remove it.
        const auto earlier = _storageDb->GetResourceById(remote.Id);
        if (earlier && earlier->Path != remote.Path)
            _mirror.Delete(*earlier);
        _storageDb->Store(Resource::CreateFromMetaData(remote).AsChanged());
        const std::function<void()> replace = [=, this] { _mirror.Replace(localPath, partialFile); };
        co_await OnWorker(replace);
        emit downloadFileCompleted();
        handler->ThrowIfCancellationRequested();

        if (DecompressZipFilesAutomatically && ZipPackages::FileIsZipFile(localPath))
            co_await Extract(localPath, handler);
        handler->ThrowIfCancellationRequested();

        // The row is written last: a run that dies before this line fetches the file again.
        _storageDb->Store(Resource::CreateFromMetaData(remote));
        SetDownloadedBytes(bytesBefore + remote.Size);
    } catch (const std::exception& error) {
        QFile::remove(partialFile);
        Platform::Log::Error(QString("FileSyncer DownloadFileAsync exception : ") + error.what());
        throw;
    }
}

QCoro::Task<> FileSyncer::FetchFile(const ResourceMetaData& remote, QString savePath, CancellationHandlerPtr handler)
{
    const QObject subscriptions;
    connect(_client.get(), &IFileSyncClient::downloadedBytesChanged, &subscriptions,
            [this, bytesBefore = _downloadedBytes](qint64 received) { SetDownloadedBytes(bytesBefore + received); });
    connect(_client.get(), &IFileSyncClient::progressChanged, &subscriptions,
            [this](const AsyncWww::ProgressInfo& info) {
                emit currentFileProgressChanged({.DownloadSize = info.downloadedBytes, .Progress = info.progress});
            });

    auto download =
        remote.Link.isEmpty()
            ? _client->DownloadFileAsync(remote.Path, savePath, handler, TimeOutTime, DownloadBufferSize)
            : _client->DownloadFileWithFileLinkAsync(remote.Link, savePath, handler, TimeOutTime, DownloadBufferSize);
    const BodyLength length = co_await download;

    // Where the reply does not say how long the file is, its metadata does.
    if (length == BodyLength::Unchecked && QFileInfo(savePath).size() < remote.Size)
        throw AsyncWww::WwwAsyncException(Platform::WebErrors::CONNECTION_LOST);
}

QCoro::Task<> FileSyncer::Extract(QString localPath, CancellationHandlerPtr handler)
{
    Unzipper unzipper;
    AsyncExceptionCollector collector;
    const auto reportProgress = [&] {
        if (!collector.AsyncProcessException())
            emit unzipFileProgressChanged(unzipper.ProgressInfo());
    };
    const std::function<void()> unzip = [&] { Zips().UnzipFile(localPath, handler, unzipper, collector); };

    emit unzipFileStarted();
    reportProgress();
    _runningExtraction = handler;
    const Platform::EachFrame reporter(this, reportProgress);
    co_await OnWorker(unzip);
    _runningExtraction.reset();
    emit unzipFileCompleted();
}

} // namespace VONK::FileSync
