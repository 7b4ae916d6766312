#pragma once

#include "platform/web/Http.h"
#include "tracking/brisko/BriskoTrackerPayload.h"

#include <deque>

namespace VONK::Tracking::Brisko {

/// Stamps payloads, keeps them in a bounded queue that is stored after every change, and posts the queue as one batch
/// at each interval. A failure keeps the queue. Without a server address it takes nothing.
///
/// It accepts only BriskoTrackerPayload, and throws std::bad_cast for any other.
class BriskoJsonTracker : public TrackerPlugIn {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loadQueueOnInit MEMBER _loadQueueOnInit)
    Q_PROPERTY(QString trackerUrlOverride MEMBER _trackerUrlOverride)
    Q_PROPERTY(QString trackerEndpointOverride MEMBER _trackerEndpointOverride)
    Q_PROPERTY(QString apiKeyOverride MEMBER _apiKeyOverride)
    Q_PROPERTY(bool forceNewSessionOnPause MEMBER _forceNewSessionOnPause)
    Q_PROPERTY(int minimumInactiveSecondsForNewSession MEMBER _minimumInactiveSecondsForNewSession)
    Q_PROPERTY(QString appId MEMBER appId)
    Q_PROPERTY(QString appStage MEMBER appStage)
    Q_PROPERTY(QString userIdPrefsKey MEMBER _userIdPrefsKey)

public:
    explicit BriskoJsonTracker(QString processingKey = "BriskoJsonTracker_Queue_Is_Processing");

    void SetTrackingEnabled(bool enabled) override;
    void OnInitialized() override;
    void Track(TrackerPayloadPtr payload) override;
    QCoro::Task<bool> TrackImmediately(TrackerPayloadPtr payload, bool queueOnFail, int maximumRetries) override;

    QString UserIdPrefsKey() const { return _userIdPrefsKey.isEmpty() ? "UserId" : _userIdPrefsKey; }
    QString UserId() const;
    QString UserSessionId() const { return _userSessionId; }
    void CreateNewSession();

    /// Stored, so that it tells the next start of a send that was cut off. Such a batch is not sent again.
    bool QueueIsProcessing() const;
    void ClearTrackingRequestsQueue(bool removeQueueProcessingFlag);

    QString appId = "";
    QString appStage = "";

private:
    using Payload = std::shared_ptr<BriskoTrackerPayload>;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Payload Accept(const TrackerPayloadPtr& payload);
    void AssignHeadData(Head& head) const;
    void AddRequestToQueue(const Payload& payload);
    void LoadQueue();
    void StoreQueue() const;
    QString BatchSizeKey() const;
    void SetQueueIsProcessing(bool processing) const;
    void DropCutOffSend();
    void GiveUpBatchInFlight();

    Platform::Routine ProcessTrackerQueuePeriodically();
    QCoro::Task<> ProcessQueue();
    QCoro::Task<bool> TrySendBatchRequest(std::deque<Payload> batch);
    QCoro::Task<bool> TrySendRequestSingle(QString json);
    QString WireJson(const BriskoTrackerPayload& payload) const;
    QCoro::Task<Platform::HttpResponse> Post(const QString& path, const QByteArray& body,
                                             std::chrono::milliseconds timeout);

    const QString _processingKey;
    bool _loadQueueOnInit = true;
    QString _trackerUrlOverride;
    QString _trackerEndpointOverride;
    QString _apiKeyOverride;
    bool _forceNewSessionOnPause = false;
    int _minimumInactiveSecondsForNewSession = 1800;
    QString _userIdPrefsKey;

    QString _userSessionId;
    QDateTime _lastSuspendTime;
    std::deque<Payload> _queuedRequests;
    /// The batch of this run that is on its way.
    std::optional<std::deque<Payload>> _batchInFlight;
    Platform::RoutineHandle _sender;
};

/// The local time as a payload's head has it: 2024-03-05T14:07:09 +0100.
QString GetDateTimeNowString();

} // namespace VONK::Tracking::Brisko
