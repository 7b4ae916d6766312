#pragma once

#include "framework/registry/Singleton.h"
#include "tracking/TrackerPlugIn.h"

namespace VONK::Tracking {

/// The host of the JSON tracking: it configures one plug-in, keeps the switch, and passes payloads on. It initialises
/// itself at its first use.
class TrackerController : public Singleton<TrackerController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Tracking::TrackerPlugIn* linkedTracker READ LinkedTracker WRITE SetLinkedTracker)
    Q_PROPERTY(bool initializeOnCreate MEMBER _initializeOnCreate)
    Q_PROPERTY(QString trackingEnabledPersistKey MEMBER _trackingEnabledPersistKey)
    Q_PROPERTY(bool trackingEnabledDefault MEMBER _trackingEnabledDefault)
    /// The section of the settings file that holds "url", "endpoint" and "apiKey".
    Q_PROPERTY(QString settingsSection MEMBER _settingsSection)
    Q_PROPERTY(double communicationInterval MEMBER _communicationInterval)
    Q_PROPERTY(int queueMaxSize MEMBER _queueMaxSize)
    Q_PROPERTY(bool verbose MEMBER _verbose)

public:
    TrackerPlugIn* LinkedTracker() const { return _linkedTracker; }
    /// The old plug-in runs on until the host's next use.
    void SetLinkedTracker(TrackerPlugIn* plugIn);
    void InitializeTracker();

    bool TrackingEnabled() { return PlugIn().TrackingEnabled(); }
    void SetTrackingEnabled(bool enabled);
    /// The plug-in's own. A later initialisation pushes the host's again.
    IEventTracker::Configuration& Values() { return PlugIn().Values(); }

    void Track(TrackerPayloadPtr payload) { PlugIn().Track(std::move(payload)); }
    QCoro::Task<bool> TrackImmediately(TrackerPayloadPtr payload, bool queueOnFail, int maximumRetries)
    {
        return PlugIn().TrackImmediately(std::move(payload), queueOnFail, maximumRetries);
    }

private:
    void Awake() override;
    IEventTracker& PlugIn();
    bool RestoreTrackingEnabledState() const;

    QPointer<TrackerPlugIn> _linkedTracker;
    bool _initializeOnCreate = false;
    QString _trackingEnabledPersistKey = "TrackUsageData";
    bool _trackingEnabledDefault = false;
    QString _settingsSection;
    double _communicationInterval = 60;
    int _queueMaxSize = 100;
    bool _verbose = false;

    DummyTracker _dummy;
    QPointer<TrackerPlugIn> _tracker;
    bool _initialized = false;
};

} // namespace VONK::Tracking
