#include "sync/syncer/FileSyncer.h"

namespace VONK::FileSync {
namespace {

// Each group costs one flush of the disk: enough files that this is seldom, few enough that a killed run loses little.
constexpr qsizetype MOST_UNFLUSHED_FILES = 64;
constexpr qint64 MOST_UNFLUSHED_BYTES = 16 * 1024 * 1024;

} // namespace

QCoro::Task<> FileSyncer::StoreOnceFlushed(Resource row, QString localPath)
{
    _unflushed.bytes += row.Size;
    _unflushed.rows.push_back(std::move(row));
    _unflushed.paths.append(std::move(localPath));
    if (_unflushed.rows.size() < MOST_UNFLUSHED_FILES && _unflushed.bytes < MOST_UNFLUSHED_BYTES)
        co_return;
    // One group reaches the disk while the next one is downloaded.
    co_await AwaitRunningFlush();
    _runningFlush.emplace(FlushAndStore(std::exchange(_unflushed, {})));
}

QCoro::Task<> FileSyncer::FlushAndStore()
{
    co_await AwaitRunningFlush();
    if (!_unflushed.rows.empty())
        co_await FlushAndStore(std::exchange(_unflushed, {}));
}

QCoro::Task<> FileSyncer::AwaitRunningFlush()
{
    if (auto running = std::exchange(_runningFlush, std::nullopt))
        co_await std::move(*running);
}

QCoro::Task<> FileSyncer::FlushAndStore(Unflushed group)
{
    const std::function<void()> flush = [this, paths = group.paths] { _mirror.Flush(paths); };
    co_await OnWorker(flush);

    // Only now may the rows say that the files are whole, also after a power cut.
    InOneTransaction([&] {
        for (const Resource& row : group.rows)
            _storageDb->Store(row);
    });
}

void FileSyncer::FlushAndStoreNow()
{
    if (_unflushed.rows.empty())
        return;
    const Unflushed group = std::exchange(_unflushed, {});
    _mirror.Flush(group.paths);
    for (const Resource& row : group.rows)
        _storageDb->Store(row);
}

} // namespace VONK::FileSync
