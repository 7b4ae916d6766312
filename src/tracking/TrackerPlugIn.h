#pragma once

#include "platform/scene/Component.h"

namespace VONK::Tracking {

struct TrackerPayload {
    virtual ~TrackerPayload() = default;
};

using TrackerPayloadPtr = std::shared_ptr<TrackerPayload>;

/// What the TrackerController asks of a tracker.
class IEventTracker {
public:
    virtual ~IEventTracker() = default;

    virtual bool TrackingEnabled() const = 0;
    virtual void SetTrackingEnabled(bool enabled) = 0;

    /// The values that a host pushes into its tracker.
    struct Configuration {
        QString trackerURL;
        QString trackerEndpoint;
        QString apiKey;
        double communicationInterval = 60;
        int queueMaxSize = 100;
        bool verbose = false;
    };
    virtual Configuration& Values() = 0;

    /// Once the host has pushed the switch and the values, in that order.
    virtual void OnInitialized() = 0;
    virtual void Track(TrackerPayloadPtr payload) = 0;
    /// Yields whether the payload was delivered.
    virtual QCoro::Task<bool> TrackImmediately(TrackerPayloadPtr payload, bool queueOnFail, int maximumRetries) = 0;
};

class TrackerPlugIn : public Platform::Component, public IEventTracker {
    Q_OBJECT
    QML_ANONYMOUS

public:
    bool TrackingEnabled() const override { return _trackingEnabled; }
    void SetTrackingEnabled(bool enabled) override { _trackingEnabled = enabled; }
    Configuration& Values() override { return _values; }

signals:
    void applicationWillPause();
    void applicationWillQuit();

protected:
    /// These two speak only when the tracker is verbose.
    void Inform(const QString& message) const;
    void Warn(const QString& message) const;

    Configuration _values;

private:
    bool _trackingEnabled = false;
};

/// Stands in when no plug-in is linked, and drops everything.
class DummyTracker final : public TrackerPlugIn {
    Q_OBJECT

public:
    void OnInitialized() override { Inform("Dummy tracker initialized."); }
    void Track(TrackerPayloadPtr) override { Inform("Dummy tracker recieved payload."); }
    QCoro::Task<bool> TrackImmediately(TrackerPayloadPtr, bool, int) override;
};

} // namespace VONK::Tracking
