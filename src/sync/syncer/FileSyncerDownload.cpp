#include "sync/syncer/FileSyncer.h"

#include "platform/scene/EachFrame.h"
#include "platform/web/WebErrors.h"
#include "sync/requests/WwwAsyncException.h"

#include <QFileInfo>

namespace VONK::FileSync {

QCoro::Task<> FileSyncer::FetchFile(Fetch& fetch)
{
    const ResourceMetaData& remote = fetch.remote;
    const AsyncWww::ProgressSink onProgress = [this, &fetch](const AsyncWww::ProgressInfo& info) {
        OnFetchProgress(fetch, info);
    };
    auto download = remote.Link.isEmpty()
                        ? _client->DownloadFileAsync(remote.Path, fetch.partialFile, fetch.handler, TimeOutTime,
                                                     DownloadBufferSize, onProgress)
                        : _client->DownloadFileWithFileLinkAsync(remote.Link, fetch.partialFile, fetch.handler,
                                                                 TimeOutTime, DownloadBufferSize, onProgress);
    const BodyLength length = co_await download;

    // Where the reply does not say how long the file is, its metadata does.
    if (length == BodyLength::Unchecked && QFileInfo(fetch.partialFile).size() < remote.Size)
        throw AsyncWww::WwwAsyncException(Platform::WebErrors::CONNECTION_LOST);
}

QCoro::Task<> FileSyncer::CompleteDownload(Fetch& fetch, CancellationHandlerPtr handler)
{
    // A cancelled run has already deleted the partial file.
    handler->ThrowIfCancellationRequested();
    const ResourceMetaData& remote = fetch.remote;
    const QString localPath = fetch.localPath;
    const QString partialFile = fetch.partialFile;
    const bool isZip = ZipPackages::FileIsZipFile(localPath);
    if (isZip) { // its earlier content may be many files to delete
        const std::function<void()> replace = [=, this] { _mirror.Replace(localPath, partialFile); };
        co_await OnWorker(replace);
    } else {
        _mirror.Replace(localPath, partialFile);
    }
    emit downloadFileCompleted();
    handler->ThrowIfCancellationRequested();

    // The row is written last: a run that dies before it fetches the file again. An extraction is on disk when it
    // returns; other files get there with their group.
    if (DecompressZipFilesAutomatically && isZip) {
        co_await Extract(localPath, handler);
        handler->ThrowIfCancellationRequested();
        _storageDb->Store(Resource::CreateFromMetaData(remote));
    } else {
        co_await StoreOnceFlushed(Resource::CreateFromMetaData(remote), localPath);
    }
    // The total counts the file once, at its size, in place of what had arrived of it.
    SetDownloadedBytes(_downloadedBytes + remote.Size - CountedBytes(remote, fetch.progress.DownloadSize));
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

// Up to a file's download its earlier version was whole, and its row was right. From then on its row is unfinished:
// named in the store before the file reaches the mirror, so that a run that dies then can still remove it. A folder's
// changed files are so marked together, in one transaction.
void FileSyncer::MarkUnfinished(const std::vector<const ResourceMetaData*>& files)
{
    InOneTransaction([&] {
        for (const ResourceMetaData* file : files) {
            const auto earlier = _storageDb->GetResourceById(file->Id);
            if (earlier && !earlier->Hash && earlier->Path == file->Path)
                continue;
            if (earlier && earlier->Path != file->Path)
                _mirror.Delete(*earlier);
            _storageDb->Store(Resource::CreateFromMetaData(*file).AsChanged());
        }
    });
}

} // namespace VONK::FileSync
