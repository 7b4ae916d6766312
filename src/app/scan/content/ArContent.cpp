/*
 * Ties an AR object to the events of one page target and keeps a single active object for the app.
 * A found page plays the object if it is set to do so, and a lost page pauses it. BecomeActive
 * stops the previous holder before it takes the place, and StopBeingActive gives it up.
 */
#include "app/scan/content/ArContent.h"

#include "platform/Log.h"
#include "platform/RunState.h"

using namespace Platform;

namespace OZEL::AR {

namespace {

// A QPointer, so it turns null by itself when the active object is destroyed.
QPointer<ArContent>& Active()
{
    return PerRun<QPointer<ArContent>>();
}

} // namespace

ArContent* ArContent::CurrentActiveInstance()
{
    return Active();
}

void ArContent::SetTrackableEventHandler(VONK::AR::TrackableEventHandler* handler)
{
    // Setting the same handler again must not connect twice, or each event would arrive twice.
    if (_trackableEventHandler == handler)
        return;
    // Drops the old target's connections to this object; otherwise the old page would go on
    // playing and pausing it.
    if (_trackableEventHandler)
        _trackableEventHandler->disconnect(this);
    _trackableEventHandler = handler;
    if (!handler)
        return;
    connect(handler, &VONK::AR::TrackableEventHandler::arTrackableFoundEvent, this,
            [this](VONK::AR::TrackableEventHandler* target) { Guarded([&] { OnTargetFound(target); }); });
    connect(handler, &VONK::AR::TrackableEventHandler::arTrackableLostEvent, this,
            [this](VONK::AR::TrackableEventHandler* target) { Guarded([&] { OnTargetLost(target); }); });
}

void ArContent::OnTargetFound(VONK::AR::TrackableEventHandler* handler)
{
    Log::Info("ArContent OnTargetFound : " + IdOf(handler));
    if (_playOnTargetFound)
        Play();
}

void ArContent::OnTargetLost(VONK::AR::TrackableEventHandler* handler)
{
    Log::Info("ArContent OnTargetLost : " + IdOf(handler));
    // Pauses whatever playOnTargetFound says, since an object started by a tap loses its page as
    // well.
    Pause();
}

void ArContent::BecomeActive()
{
    // The other is stopped before the place is taken, so a StopBeingActive call inside its Stop
    // clears its own entry and not this one.
    if (ArContent* other = Active(); other && other != this)
        other->Stop();
    Active() = this;
}

void ArContent::StopBeingActive()
{
    // An object that was already replaced must not clear the entry of its successor.
    if (IsActive())
        Active().clear();
}

QString ArContent::IdOf(const VONK::AR::TrackableEventHandler* handler)
{
    return handler ? handler->TargetID() : QString();
}

} // namespace OZEL::AR
