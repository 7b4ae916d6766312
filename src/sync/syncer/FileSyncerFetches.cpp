#include "sync/syncer/FileSyncer.h"

#include "platform/Log.h"
#include "platform/scene/Tasks.h"

#include <algorithm>

namespace VONK::FileSync {
namespace {

// While the main thread completes one file, the network thread receives the next ones. Four took a sync of many small
// files to about 60 % of the time that one at a time took, two to about 70 %; eight were no faster than four.
constexpr size_t MOST_FETCHES = 4;
/// A larger file is fetched alone: it keeps the network busy by itself, and two would hold two buffers.
constexpr qint64 LARGEST_FILE_FETCHED_AHEAD = 1024 * 1024;

void LogDownloadFailure(const std::exception& error)
{
    Platform::Log::Error(QString("FileSyncer DownloadFileAsync exception : ") + error.what());
}

} // namespace

qint64 FileSyncer::CountedBytes(const ResourceMetaData& remote, qint64 received)
{
    // A body longer than its listing says would take the total past the sum that it is shown against, and back.
    return std::min(received, remote.Size);
}

QCoro::Task<> FileSyncer::SynchronizeChildren(Nodes children, int depth, CancellationHandlerPtr handler)
{
    // Files are fetched ahead, but completed one after another in their order, as if fetched so.
    Fetches fetches;
    std::exception_ptr failure;
    try {
        for (ResourceMetaData* child : children) {
            if (child->IsDirectory) {
                co_await CompleteFetches(fetches, 0, handler);
                co_await SynchronizeRecursiveAsync(*child, depth, handler);
                continue;
            }
            handler->ThrowIfCancellationRequested();
            CheckRecursionDepth(depth);
            if (!IsRemoteNewer(*child))
                continue;
            const bool isSmall = child->Size <= LARGEST_FILE_FETCHED_AHEAD;
            // A file listed twice would be written by two downloads into one partial file.
            const bool isInFlight =
                std::ranges::any_of(fetches, [&](const Fetch& fetch) { return fetch.remote.Id == child->Id; });
            if (!isSmall || isInFlight)
                co_await CompleteFetches(fetches, 0, handler);
            StartFetch(fetches, *child, handler);
            co_await CompleteFetches(fetches, isSmall ? MOST_FETCHES - 1 : 0, handler);
        }
        co_await CompleteFetches(fetches, 0, handler);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await StopFetches(fetches);
        std::rethrow_exception(failure);
    }
}

void FileSyncer::StartFetch(Fetches& fetches, const ResourceMetaData& remote, const CancellationHandlerPtr& handler)
{
    QString localPath;
    try {
        localPath = _mirror.GetLocalPath(remote.Path);
    } catch (const std::exception& error) {
        LogDownloadFailure(error);
        throw;
    }
    Fetch& fetch = fetches.emplace_back(remote, localPath, _mirror.PartialFilePath(remote.Id));
    // A cancelled run leaves no partial file, also of a fetch that waits for its turn.
    fetch.stopWithRun.emplace(handler->CancellationTokenSource().get_token(), [&fetch] {
        fetch.handler->Cancel();
        QFile::remove(fetch.partialFile);
    });
    fetch.body.emplace(FetchFile(fetch));
}

QCoro::Task<> FileSyncer::CompleteFetches(Fetches& fetches, size_t left, CancellationHandlerPtr handler)
{
    while (fetches.size() > left) {
        // The file before may have waited for a flush; a cancel meanwhile starts nothing more.
        handler->ThrowIfCancellationRequested();
        // To the one who watches, the file starts now, with what has come of it already.
        Fetch& fetch = fetches.front();
        fetch.isCurrent = true;
        emit downloadFileStarted();
        if (fetch.progress.DownloadSize > 0)
            emit currentFileProgressChanged(fetch.progress);
        try {
            co_await std::move(*std::exchange(fetch.body, std::nullopt));
            fetch.stopWithRun.reset();
            co_await CompleteDownload(fetch, handler);
        } catch (const std::exception& error) {
            QFile::remove(fetch.partialFile);
            LogDownloadFailure(error);
            throw;
        }
        fetches.pop_front();
    }
}

void FileSyncer::OnFetchProgress(Fetch& fetch, const AsyncWww::ProgressInfo& info)
{
    SetDownloadedBytes(_downloadedBytes + CountedBytes(fetch.remote, info.downloadedBytes)
                       - CountedBytes(fetch.remote, fetch.progress.DownloadSize));
    fetch.progress = {.DownloadSize = info.downloadedBytes, .Progress = info.progress};
    if (fetch.isCurrent)
        emit currentFileProgressChanged(fetch.progress);
}

QCoro::Task<> FileSyncer::StopFetches(Fetches& fetches)
{
    // Static: the synchroniser may be gone. The failure that got here is the one reported.
    for (Fetch& fetch : fetches) {
        fetch.stopWithRun.reset();
        fetch.handler->Cancel();
        fetch.handler->Dispose();
    }
    for (Fetch& fetch : fetches) {
        if (auto body = std::exchange(fetch.body, std::nullopt)) {
            try {
                co_await std::move(*body);
            } catch (...) {
            }
        }
        QFile::remove(fetch.partialFile);
    }
}

} // namespace VONK::FileSync
