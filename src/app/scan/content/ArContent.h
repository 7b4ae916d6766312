#pragma once

#include "ar/TrackableEventHandler.h"

namespace OZEL::AR {

/// An object placed on a recognised page. It follows its target's found and lost events, and at most one in the whole
/// app is active, that is, plays or was opened last.
class ArContent : public Platform::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool playOnTargetFound READ PlayOnTargetFound WRITE SetPlayOnTargetFound)

public:
    VONK::AR::TrackableEventHandler* TrackableEventHandler() const { return _trackableEventHandler; }
    void SetTrackableEventHandler(VONK::AR::TrackableEventHandler* handler);

    bool PlayOnTargetFound() const { return _playOnTargetFound; }
    void SetPlayOnTargetFound(bool play) { _playOnTargetFound = play; }

    static ArContent* CurrentActiveInstance();

    virtual void OnTargetFound(VONK::AR::TrackableEventHandler* handler);
    virtual void OnTargetLost(VONK::AR::TrackableEventHandler* handler);
    /// A tap on the object.
    Q_INVOKABLE virtual void OnClick() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;

protected:
    /// Stops the active object, if it is another, and takes its place.
    void BecomeActive();
    /// Only if this is the active one.
    void StopBeingActive();
    bool IsActive() const { return CurrentActiveInstance() == this; }
    static bool AnyIsActive() { return CurrentActiveInstance() != nullptr; }
    static QString IdOf(const VONK::AR::TrackableEventHandler* handler);

private:
    QPointer<VONK::AR::TrackableEventHandler> _trackableEventHandler;
    bool _playOnTargetFound = false;
};

} // namespace OZEL::AR
