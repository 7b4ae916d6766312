#include "tracking/brisko/BriskoJsonTracker.h"

#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/JsonMapping.h"
#include "tracking/TrackerHelpers.h"

using namespace Platform;

// How payloads get to the server.
namespace VONK::Tracking::Brisko {

namespace {

constexpr std::chrono::seconds SINGLE_TIMEOUT{30};

Json CamelCased(const Json& json)
{
    if (!json.is_object())
        return json;
    Json renamed = Json::object();
    for (const auto& [name, value] : json.items())
        renamed[char(std::tolower(name.front())) + name.substr(1)] = CamelCased(value);
    return renamed;
}

Json RecordOf(const QString& data)
{
    Json record;
    record["Data"] = ToJson(TrackerHelpers::Base64Encode(data));
    return record;
}

} // namespace

QCoro::Task<bool> BriskoJsonTracker::TrackImmediately(TrackerPayloadPtr payload, bool queueOnFail, int maximumRetries)
{
    const Payload accepted = Accept(payload);
    if (!accepted)
        co_return false;

    const QString json = WireJson(*accepted);
    for (int attempt = 0; attempt <= maximumRetries; ++attempt) {
        const bool delivered = co_await TrySendRequestSingle(json);
        if (delivered)
            co_return true;
    }
    if (queueOnFail) {
        Warn("Request could not be sent. Adding to queue...");
        AddRequestToQueue(accepted);
    }
    co_return false;
}

Routine BriskoJsonTracker::ProcessTrackerQueuePeriodically()
{
    for (;;) {
        co_await RealSeconds(_values.communicationInterval);
        co_await ProcessQueue();
    }
}

QCoro::Task<> BriskoJsonTracker::ProcessQueue()
{
    if (_queuedRequests.empty() || QueueIsProcessing() || _values.trackerURL.isEmpty())
        co_return;
    if (Device::Current().NetworkReachability() == Reachability::NotReachable) {
        Inform("No Internet Connection or Reachability. Keep queue stored.");
        co_return;
    }

    const auto batch = _queuedRequests;
    _batchInFlight = batch;
    StoreQueue();
    SetQueueIsProcessing(true);
    const bool delivered = co_await TrySendBatchRequest(batch);
    _batchInFlight.reset();
    // What was queued during the send stays.
    if (delivered)
        std::erase_if(_queuedRequests, [&](const Payload& payload) { return std::ranges::count(batch, payload) > 0; });
    StoreQueue();
    if (delivered) {
        Inform("ALL FINE --> Queue sent at timestamp : " + GetDateTimeNowString());
    } else {
        Inform("ERROR ERROR ERROR --> Queue not sent this time!!! timestamp : " + GetDateTimeNowString());
        Warn(QString("Failed to send %1 requests stored in queue.").arg(_queuedRequests.size()));
    }
    SetQueueIsProcessing(false);
}

QCoro::Task<bool> BriskoJsonTracker::TrySendBatchRequest(std::deque<Payload> batch)
{
    Json body;
    for (const Payload& payload : batch)
        body["Records"].push_back(RecordOf(WireJson(*payload)));
    // A batch that has not arrived within an interval is tried again at the next one.
    const auto timeout = std::chrono::milliseconds(qint64(std::max(1.0, _values.communicationInterval) * 1000));
    const HttpResponse response = co_await Post("/batch/", PrintJson(body), timeout);

    Inform("request.responseCode : " + QString::number(response.status));
    if (response.status != 200)
        Inform("ERROR responseCode NOT 200 --> Error for http?!?!");
    if (response.Succeeded())
        Inform(QString("Sent %1 stored requests successfully.").arg(batch.size()));
    else
        Log::Warning("Tracker was unable to communicate with tracking server with responseCode: "
                     + QString::number(response.status));
    co_return response.Succeeded();
}

QCoro::Task<bool> BriskoJsonTracker::TrySendRequestSingle(QString json)
{
    Json body;
    body["Record"] = RecordOf("Data:" + json);
    const HttpResponse response = co_await Post("/", PrintJson(body), SINGLE_TIMEOUT);

    if (response.Succeeded())
        Inform("Request sent successfully. Response code: " + QString::number(response.status));
    else
        Warn("Tracker was unable to communicate with tracking server. Response code: "
             + QString::number(response.status));
    co_return response.Succeeded();
}

QString BriskoJsonTracker::WireJson(const BriskoTrackerPayload& payload) const
{
    const QString json = QString::fromUtf8(PrintJson(CamelCased(ToJson(payload, JsonNulls::Omit))));
    Inform("--- JSON BEGIN ---:\n" + json + "\n--- JSON END ---\n");
    return json;
}

QCoro::Task<HttpResponse> BriskoJsonTracker::Post(const QString& path, const QByteArray& body,
                                                  std::chrono::milliseconds timeout)
{
    HttpRequest request{
        .url = QString(_values.trackerURL + path + _values.trackerEndpoint), .body = body, .timeout = timeout};
    request.headers.emplace_back("Content-Type", "application/json");
    if (!TrackerHelpers::IsBlank(_values.apiKey))
        request.headers.emplace_back("x-api-key", _values.apiKey.toUtf8());
    return Fetch(request, this);
}

} // namespace VONK::Tracking::Brisko
