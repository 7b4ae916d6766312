#pragma once

#include "tracking/piwik/PiwikTrackerService.h"

namespace VONK::Tracking::Piwik {

/// The app's one door to its Piwik service, and the keeper of the reader's switch. It survives scene changes. While
/// there is none, the static functions do nothing.
///
/// Leave the service's object inactive in the scene, so that it cannot send before the switch is restored.
class Tracker : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Tracking::Piwik::PiwikTrackerService* trackerService READ TrackerService WRITE SetTrackerService)
    Q_PROPERTY(bool persistState MEMBER _persistState)
    Q_PROPERTY(QString persistKey MEMBER _persistKey)

public:
    PiwikTrackerService* TrackerService() const { return _trackerService; }
    void SetTrackerService(PiwikTrackerService* service) { _trackerService = service; }

    bool TrackingEnabled() const { return _trackerService && _trackerService->TrackingEnabled(); }
    void SetTrackingEnabled(bool enabled);
    Q_INVOKABLE void Toggle(bool enable) { SetTrackingEnabled(enable); }
    Q_INVOKABLE void Enable() { SetTrackingEnabled(true); }
    Q_INVOKABLE void Disable() { SetTrackingEnabled(false); }

    /// Gives the service the stored switch. Only the first call counts; waking makes one.
    void RestoreState();

    static void TrackEvent(const QString& category, const QString& action, const QString& name, float value = 0,
                           bool neverKill = false);
    static void TrackPageView(const QString& pageID, bool neverKill = false);
    static void TrackContentInteraction(const QString& interaction, const QString& contentName,
                                        const QString& contentPiece, const QString& contentTarget,
                                        bool neverKill = false);
    static void TrackContentImpression(const QString& contentName, const QString& contentPiece,
                                       const QString& contentTarget, bool neverKill = false);
    /// Throws for a text that is no integer.
    static void SetSiteId(const QString& id);

    /// Each replaces the callback before it.
    static void RegisterCallBackOnOnApplicationWillPause(std::function<void()> callback);
    static void RegisterCallBackOnOnApplicationWillQuit(std::function<void()> callback);

private:
    void Awake() override;
    static PiwikTrackerService* Service();
    static void Register(void (PiwikTrackerService::*signal)(), QMetaObject::Connection Tracker::*connection,
                         std::function<void()> callback);

    QPointer<PiwikTrackerService> _trackerService;
    bool _persistState = true;
    QString _persistKey;
    bool _restored = false;
    QMetaObject::Connection _applicationWillPauseCallBack;
    QMetaObject::Connection _applicationWillQuitCallBack;
};

} // namespace VONK::Tracking::Piwik
