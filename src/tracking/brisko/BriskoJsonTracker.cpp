#include "tracking/brisko/BriskoJsonTracker.h"

#include "platform/Log.h"
#include "platform/scene/Time.h"
#include "platform/storage/JsonMapping.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "tracking/TrackerHelpers.h"

using namespace Platform;

namespace VONK::Tracking::Brisko {

using TrackerHelpers::IsBlank;

namespace {

constexpr auto QUEUE_KEY = "BriskoJsonTracker_StoredQueue";

// The host pushes its own interval only after the switch, so this one is the wait before the first send.
constexpr double FIRST_INTERVAL = 10;

void Override(QString& value, const QString& replacement)
{
    if (!IsBlank(replacement))
        value = replacement;
}

} // namespace

QString GetDateTimeNowString()
{
    const QDateTime now = Time::Now();
    const int minutes = std::abs(now.offsetFromUtc()) / 60;
    return now.toString("yyyy-MM-dd'T'HH:mm:ss")
           + QString::asprintf(" %c%02d%02d", now.offsetFromUtc() < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

BriskoJsonTracker::BriskoJsonTracker(QString processingKey) : _processingKey(std::move(processingKey))
{
    _values.communicationInterval = FIRST_INTERVAL;
    CreateNewSession();
}

void BriskoJsonTracker::SetTrackingEnabled(bool enabled)
{
    _sender.Stop();
    if (enabled)
        _sender = StartTask(ProcessTrackerQueuePeriodically());
    TrackerPlugIn::SetTrackingEnabled(enabled);
}

void BriskoJsonTracker::OnInitialized()
{
    Override(_values.trackerURL, _trackerUrlOverride);
    _values.trackerURL.remove(QRegularExpression("/+$"));
    Override(_values.trackerEndpoint, _trackerEndpointOverride);
    Override(_values.apiKey, _apiKeyOverride);

    _queuedRequests.clear();
    if (_loadQueueOnInit)
        LoadQueue();
    DropCutOffSend();
}

void BriskoJsonTracker::Track(TrackerPayloadPtr payload)
{
    if (const Payload accepted = Accept(payload))
        AddRequestToQueue(accepted);
}

QString BriskoJsonTracker::UserId() const
{
    Preferences& preferences = Preferences::Current();
    if (preferences.GetString(UserIdPrefsKey()).isEmpty()) {
        preferences.SetString(UserIdPrefsKey(), TrackerHelpers::Base64Encode(TrackerHelpers::GetSha1Guid(32)));
        preferences.Save();
    }
    return preferences.GetString(UserIdPrefsKey());
}

void BriskoJsonTracker::CreateNewSession()
{
    _userSessionId = TrackerHelpers::GetGuid();
}

bool BriskoJsonTracker::QueueIsProcessing() const
{
    return Preferences::Current().GetInt(_processingKey) == 1;
}

void BriskoJsonTracker::ClearTrackingRequestsQueue(bool removeQueueProcessingFlag)
{
    Inform(QString("ClearTrackingRequestsQueue removeQueueProcessingFlag : ")
           + (removeQueueProcessingFlag ? "True" : "False"));
    _queuedRequests.clear();
    StoreQueue();
    if (removeQueueProcessingFlag)
        SetQueueIsProcessing(false);
}

void BriskoJsonTracker::OnApplicationPause(bool paused)
{
    if (paused) {
        Inform(Name() + " OnApplicationPause : True");
        DropCutOffSend();
        _lastSuspendTime = Time::Now();
        if (TrackingEnabled())
            emit applicationWillPause();
    } else if (_forceNewSessionOnPause
               && _lastSuspendTime.addSecs(_minimumInactiveSecondsForNewSession) < Time::Now()) {
        CreateNewSession();
    }
}

void BriskoJsonTracker::OnApplicationQuit()
{
    Inform(Name() + " OnApplicationQuit");
    if (_batchInFlight)
        GiveUpBatchInFlight();
    else
        DropCutOffSend();
    if (TrackingEnabled())
        emit applicationWillQuit();
}

BriskoJsonTracker::Payload BriskoJsonTracker::Accept(const TrackerPayloadPtr& payload)
{
    if (!TrackingEnabled())
        Warn("Tracking is not enabled! Cancelling operation.");
    if (!TrackingEnabled() || !payload || IsBlank(_values.trackerURL))
        return nullptr;

    const Payload accepted(payload, &dynamic_cast<BriskoTrackerPayload&>(*payload));
    if (IsBlank(accepted->head.created))
        AssignHeadData(accepted->head);
    accepted->user.userRole = "unknown";
    accepted->user.userSessionId = _userSessionId;
    return accepted;
}

void BriskoJsonTracker::AssignHeadData(Head& head) const
{
    head.created = GetDateTimeNowString();
    head.appId = appId;
    head.appVersion = Settings::Current().AppVersion();
    head.appStage = appStage;
    head.usageProductId = "";
    head.userId = UserId();
    head.requestId = TrackerHelpers::GetGuid();
    head.userAgent = TrackerHelpers::GetUserAgent();
}

void BriskoJsonTracker::AddRequestToQueue(const Payload& payload)
{
    _queuedRequests.push_back(payload);
    const Event& event = payload->event;
    Inform(
        QString("Queued new request with event (id, subject, verb, object): \"%1, %2, %3, %4\"\nCurrent queue size: %5")
            .arg(event.eventId, event.eventSubject, event.eventVerb, event.eventObject,
                 QString::number(_queuedRequests.size())));

    if (std::ssize(_queuedRequests) > _values.queueMaxSize) {
        Warn("Queue exceeded maximum allowed size! Discarding request with eventId "
             + _queuedRequests.front()->event.eventId + "...");
        _queuedRequests.pop_front();
    }
    StoreQueue();
}

void BriskoJsonTracker::LoadQueue()
{
    try {
        if (const QString stored = Preferences::Current().GetString(QUEUE_KEY); !IsBlank(stored))
            _queuedRequests = FromJson<std::deque<Payload>>(ParseJson(stored.toUtf8()));
    } catch (const JsonError& error) {
        Log::Warning(QString("The stored tracking payloads are unreadable and are dropped: ") + error.what());
    }
}

void BriskoJsonTracker::StoreQueue() const
{
    Preferences& preferences = Preferences::Current();
    preferences.SetString(QUEUE_KEY,
                          _queuedRequests.empty() ? "" : QString::fromUtf8(PrintJson(ToJson(_queuedRequests))));
    // The batch on its way is the front of the queue. Should the app end before its answer, the next start knows it.
    if (_batchInFlight) {
        preferences.SetInt(BatchSizeKey(), int(std::ranges::count_if(_queuedRequests, [&](const Payload& payload) {
                               return std::ranges::count(*_batchInFlight, payload) > 0;
                           })));
    } else {
        preferences.DeleteKey(BatchSizeKey());
    }
}

QString BriskoJsonTracker::BatchSizeKey() const
{
    return _processingKey + "_Batch_Size";
}

void BriskoJsonTracker::SetQueueIsProcessing(bool processing) const
{
    Preferences::Current().SetInt(_processingKey, processing ? 1 : 0);
    Preferences::Current().Save();
}

void BriskoJsonTracker::DropCutOffSend()
{
    // A batch of this run that is still on its way settles by its answer: only what arrived leaves the queue.
    if (!QueueIsProcessing() || _batchInFlight)
        return;

    // The server may have the batch that was cut off, so it is not sent again; what was queued after it stays. A
    // store that does not tell the batch's size loses the whole queue.
    const int carried = Preferences::Current().GetInt(BatchSizeKey(), -1);
    if (carried < 0)
        return ClearTrackingRequestsQueue(true);
    _queuedRequests.erase(_queuedRequests.begin(),
                          _queuedRequests.begin() + std::min<qsizetype>(carried, std::ssize(_queuedRequests)));
    StoreQueue();
    SetQueueIsProcessing(false);
}

void BriskoJsonTracker::GiveUpBatchInFlight()
{
    // The server may have it already, so it is not sent again; what was queued after it stays.
    const auto batch = *std::exchange(_batchInFlight, std::nullopt);
    std::erase_if(_queuedRequests, [&](const Payload& payload) { return std::ranges::count(batch, payload) > 0; });
    StoreQueue();
    SetQueueIsProcessing(false);
}

} // namespace VONK::Tracking::Brisko
