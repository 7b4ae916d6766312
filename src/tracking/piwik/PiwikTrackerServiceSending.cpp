#include "tracking/piwik/PiwikTrackerService.h"

#include <QDeadlineTimer>

using namespace Platform;

// How requests get to the server.
namespace VONK::Tracking::Piwik {

namespace {

constexpr std::chrono::seconds LONGEST_BLOCK{2};

std::optional<int> ResultCount(const QStringList& args)
{
    bool parsed = false;
    const int count = args.value(2).toInt(&parsed);
    return parsed ? std::optional(count) : std::nullopt;
}

} // namespace

Routine PiwikTrackerService::WaitForProcessTrackerQueue()
{
    for (;;) {
        co_await Seconds(communicationInterval);
        CheckQueue();
        if (!_storedRequests.empty()) {
            Log(QString(": Sending %1 accumulated tracker commands...").arg(_storedRequests.size()));
            ProcessTrackerQueueAsync();
        } else if (sendSessionPing) {
            SendPing();
        }
    }
}

void PiwikTrackerService::SendPing()
{
    if (!IsTracking())
        return;
    const Dimensions dimensions = _tracker->GetCustomDimensions();
    StartTask(AwaitPing(_tracker->DoPing()));
    _tracker->SetCustomDimensions(dimensions);
}

Routine PiwikTrackerService::AwaitPing(PiwikTracker::Sending ping)
{
    try {
        co_await std::move(ping);
    } catch (const std::exception& error) {
        LogWarning(QString("has failed to communicate with the server (Ping only) with exeption message:")
                   + error.what());
    }
}

QCoro::Task<bool> PiwikTrackerService::TryProcessRequest(TrackerRequest request, Retries retries)
{
    if (!IsTracking())
        co_return false;
    if (request.type == Type::NewSession) {
        _tracker->DoEndSession();
        co_return true;
    }

    if (!request.pageUrl.isEmpty())
        SetTrackerUrl(request.pageUrl);
    if (request.dimensions)
        _tracker->SetCustomDimensions(*request.dimensions);

    int retriesLeft = retries.value_or(maximumRetries);
    do {
        try {
            const auto response = co_await Send(request);
            if (!response || response->IsDelivered())
                co_return true;
        } catch (const std::exception& error) {
            LogFailure(error);
        }
    } while (retriesLeft-- > 0);
    co_return false;
}

PiwikTracker::Sending PiwikTrackerService::Send(const TrackerRequest& request)
{
    const QStringList& args = request.args;
    switch (request.type) {
    case Type::Event:
        return _tracker->DoTrackEvent(args.value(0), args.value(1), args.value(2), args.value(3), request.timestamp);
    case Type::ContentInteraction:
        return _tracker->DoTrackContentInteraction(args.value(0), args.value(1), args.value(2, "Unknown"),
                                                   args.value(3), request.timestamp);
    case Type::ContentImpression:
        return _tracker->DoTrackContentImpression(args.value(0), args.value(1, "Unknown"), args.value(2),
                                                  request.timestamp);
    case Type::Search:
        return _tracker->DoTrackSiteSearch(args.value(0), args.value(1), ResultCount(args), request.timestamp);
    default:
        return _tracker->DoTrackPageView(args.value(0), request.timestamp);
    }
}

void PiwikTrackerService::ProcessTrackerQueueAsync()
{
    auto batch = BuildBatch();
    if (!batch)
        return;
    _batches.push_back(std::move(*batch));
    if (_batches.size() == 1)
        StartTask(PostBatches());
}

void PiwikTrackerService::ProcessTrackerQueue()
{
    // Behind a post that is still waiting, nothing can be sent in order; the queue is stored.
    if (const auto batch = _batches.empty() ? BuildBatch() : std::nullopt)
        Settle(*batch, TrySendBulkRequest(batch->post));
}

// The tracker is in bulk mode only in here, where nothing waits. So a ping or an immediate call is never swallowed.
std::optional<PiwikTrackerService::Batch> PiwikTrackerService::BuildBatch()
{
    Batch batch{_storedRequests};
    for (const Batch& earlier : _batches)
        std::erase_if(batch.requests,
                      [&](const auto& request) { return std::ranges::count(earlier.requests, request) > 0; });
    if (batch.requests.empty() || !IsTracking())
        return std::nullopt;

    const auto leaveBulkMode = qScopeGuard([this, dimensions = _tracker->GetCustomDimensions()] {
        _tracker->DisableBulkTracking();
        _tracker->SetCustomDimensions(dimensions);
    });
    _tracker->EnableBulkTracking();
    for (const auto& request : batch.requests)
        TryProcessRequest(*request);

    try {
        batch.post = _tracker->BulkRequest();
        batch.opensVisit = _tracker->TakeKeptNewVisit();
        return batch;
    } catch (const std::logic_error& error) {
        LogFailure(error);
        Settle(batch, false);
        return std::nullopt;
    }
}

Routine PiwikTrackerService::PostBatches()
{
    while (!_batches.empty()) {
        const bool delivered = co_await TrySendBulkRequestAsync(_batches.front().post);
        Settle(_batches.front(), delivered);

        // Later requests must not overtake the ones that failed. All of them are still in the queue.
        if (delivered) {
            _batches.pop_front();
        } else {
            if (std::ranges::any_of(_batches, &Batch::opensVisit))
                _tracker->DoEndSession();
            _batches.clear();
        }
    }
}

QCoro::Task<bool> PiwikTrackerService::TrySendBulkRequestAsync(HttpRequest post)
{
    for (int attempt = 0; attempt <= std::max(0, maximumRetries); ++attempt) {
        try {
            const auto response = co_await _tracker->TransmitAsync(post);
            co_return response->IsDelivered();
        } catch (const TrackingError& error) {
            LogFailure(error);
        }
    }
    co_return false;
}

bool PiwikTrackerService::TrySendBulkRequest(HttpRequest post)
{
    const QDeadlineTimer deadline(LONGEST_BLOCK, Qt::PreciseTimer);
    for (int attempt = 0; attempt <= std::max(0, maximumRetries); ++attempt) {
        post.timeout = std::chrono::milliseconds(deadline.remainingTime());
        if (post.timeout.count() <= 0)
            break;
        try {
            return PiwikTracker::Transmit(post).IsDelivered();
        } catch (const TrackingError& error) {
            LogFailure(error);
        }
    }
    return false;
}

void PiwikTrackerService::Settle(const Batch& batch, bool delivered)
{
    if (delivered) {
        Log(QString(": Processed %1 tracking requests successfully.").arg(batch.requests.size()));
        std::erase_if(_storedRequests,
                      [&](const auto& request) { return std::ranges::count(batch.requests, request) > 0; });
    } else {
        LogWarning("was unable to process stored requests.");
        // The visit opens with the request that the server has; until then it stays for the next one.
        if (batch.opensVisit)
            _tracker->DoEndSession();
    }
    StoreQueue();
}

} // namespace VONK::Tracking::Piwik
