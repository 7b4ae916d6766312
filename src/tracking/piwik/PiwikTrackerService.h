#pragma once

#include "platform/scene/Component.h"
#include "tracking/piwik/PiwikTracker.h"
#include "tracking/piwik/TrackerRequest.h"

#include <deque>

namespace VONK::Tracking::Piwik {

/// The queue between the app's tracking calls and the Piwik server. It is stored after every change, and posted as a
/// whole on a timer; what is not delivered stays for the next attempt. No call fails towards its caller.
///
/// Without a server address it does nothing, and keeps nothing.
class PiwikTrackerService : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The section of the settings file that holds "url", "siteId" and "tokenAuth".
    Q_PROPERTY(QString settingsSection MEMBER _settingsSection)
    Q_PROPERTY(bool trackingEnabled MEMBER _trackingEnabled)
    /// The host in page addresses; the app's name unless set.
    Q_PROPERTY(QString urlDomain MEMBER _urlDomain)
    Q_PROPERTY(bool sendImmediately MEMBER sendImmediately)
    Q_PROPERTY(bool sendSessionPing MEMBER sendSessionPing)
    Q_PROPERTY(bool sendOnApplicationQuit MEMBER sendOnApplicationQuit)
    Q_PROPERTY(bool sendOnApplicationPause MEMBER sendOnApplicationPause)
    Q_PROPERTY(bool forceNewSessionOnPause MEMBER forceNewSessionOnPause)
    Q_PROPERTY(int minimumInactiveSecondsForNewSession MEMBER minimumInactiveSecondsForNewSession)
    Q_PROPERTY(double communicationInterval MEMBER communicationInterval)
    Q_PROPERTY(int maximumRetries MEMBER maximumRetries)
    Q_PROPERTY(int maximumQueueSize MEMBER maximumQueueSize)
    Q_PROPERTY(QString forceLanguageCode READ ForceLanguageCode WRITE SetForceLanguageCode)
    Q_PROPERTY(bool verbose MEMBER verbose)

public:
    using Type = TrackerRequest::TrackingType;
    /// Further attempts after the first; `maximumRetries` unless given.
    using Retries = std::optional<int>;

    bool TrackingEnabled() const { return _trackingEnabled; }
    /// Switching on opens a new visit. Switching off sends the queue one last time.
    void SetTrackingEnabled(bool enabled);

    QString TokenAuth() const { return _tokenAuth; }
    void SetTokenAuth(const QString& token);
    QString ForceLanguageCode() const { return _forceLanguageCode; }
    void SetForceLanguageCode(const QString& code);

    void TrackPageView(const QString& pageID, bool neverKill = false);
    void TrackEvent(const QString& category, const QString& action, const QString& name = {}, float value = 0,
                    bool neverKill = false, const QString& screenPath = {});
    void TrackContentInteraction(const QString& interaction, const QString& contentName, const QString& contentPiece,
                                 const QString& contentTarget, bool neverKill = false);
    void TrackContentImpression(const QString& contentName, const QString& contentPiece, const QString& contentTarget,
                                bool neverKill = false);
    void TrackSearch(const QString& keyword, int countResults, const QString& category, bool neverKill = false);

    // These pass the queue by, and yield whether the action was delivered.
    QCoro::Task<bool> TrackPageViewImmediately(const QString& pageID, Retries retries = {});
    QCoro::Task<bool> TrackEventImmediately(const QString& category, const QString& action, const QString& name,
                                            float value, Retries retries = {});
    QCoro::Task<bool> TrackContentInteractionImmediately(const QString& interaction, const QString& contentName,
                                                         const QString& contentPiece, const QString& contentTarget,
                                                         Retries retries = {});
    QCoro::Task<bool> TrackContentImpressionImmediately(const QString& contentName, const QString& contentPiece,
                                                        const QString& contentTarget, Retries retries = {});
    QCoro::Task<bool> TrackSearchImmediately(const QString& keyword, int countResults, const QString& category,
                                             Retries retries = {});
    QCoro::Task<bool> TryProcessRequest(TrackerRequest request, Retries retries = {});

    void SetCustomVariable(int id, const QString& name, const QString& value, Scopes scope);
    void SetCustomParameter(const QString& name, const QString& value);
    void SetScreenPath(const QString& path) { SetTrackerUrl(path); }
    void SetTrackerUrl(const QString& screenPath);

    void Init();
    void InitializeTracker();
    /// What is queued still belongs to the old visit, and is sent first.
    void NewSession();
    void SendPing();

    /// Prunes the queue and stores it.
    void CheckQueue();
    static bool HasRequestExpired(const TrackerRequest& request);
    /// Posts go out one after the other while frames go on.
    void ProcessTrackerQueueAsync();
    /// Holds the thread, for when there may be no next frame; but for 2 s at most.
    void ProcessTrackerQueue();

    QString UniqueDeviceId();
    static QString GetScreenSize();

    // Values that take effect as they are. The address and the site id are read once, at Init().
    QString trackerURL;
    int siteID = 0;
    bool sendImmediately = false;
    bool sendSessionPing = true;
    bool sendOnApplicationQuit = false;
    bool sendOnApplicationPause = false;
    bool forceNewSessionOnPause = false;
    int minimumInactiveSecondsForNewSession = 0;
    double communicationInterval = 60;
    int maximumRetries = 0;
    int maximumQueueSize = 25;
    bool verbose = true;

signals:
    /// Before the queue is sent at a pause or at quit.
    void applicationWillPause();
    void applicationWillQuit();

private:
    /// Queued requests, and the post that delivers them.
    struct Batch {
        TrackerRequests requests;
        Platform::HttpRequest post;
        bool opensVisit = false;
    };

    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override { _trackerCR.Stop(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    bool IsTracking() const { return _trackingEnabled && _tracker; }
    void Enqueue(Type type, const QStringList& args, bool neverKill, const QString& screenPath = {});
    void StoreQueue() const;
    Platform::Routine WaitForProcessTrackerQueue();

    PiwikTracker::Sending Send(const TrackerRequest& request);
    std::optional<Batch> BuildBatch();
    Platform::Routine PostBatches();
    Platform::Routine AwaitPing(PiwikTracker::Sending ping);
    QCoro::Task<bool> TrySendBulkRequestAsync(Platform::HttpRequest post);
    bool TrySendBulkRequest(Platform::HttpRequest post);
    void Settle(const Batch& batch, bool delivered);

    void Log(const QString& text) const;
    void LogWarning(const QString& text) const;
    void LogFailure(const std::exception& error) const;

    QString _settingsSection;
    bool _trackingEnabled = true;
    QString _urlDomain;
    QString _tokenAuth;
    QString _forceLanguageCode;

    bool _initialized = false;
    bool _queueRestored = false;
    std::unique_ptr<PiwikTracker> _tracker;
    TrackerRequests _storedRequests;
    /// The first is on its way.
    std::deque<Batch> _batches;
    Platform::RoutineHandle _trackerCR;
    QDateTime _lastSuspendDateTime;
};

} // namespace VONK::Tracking::Piwik
