/*
 * Follows the observer on the same object and forwards its status to the ITrackableEventHandler
 * there. Awake connects to the observer, and Start tries again in case it was added in between.
 * Each change then updates the stored quality before the handler hears of it.
 */
#include "ar/vuforia/VuforiaTrackableEventHandler.h"

#include "ar/ITrackableEventHandler.h"
#include "ar/vuforia/EngineStatus.h"
#include "ar/vuforia/VuforiaLogger.h"
#include "platform/Enums.h"

using Vision::Observer;
using Vision::Status;

namespace VONK::AR::Vuforia {

void VuforiaTrackableEventHandler::Start()
{
    // Lost comes first, so that a found from the check below is the last word.
    if (auto* handler = GetComponent<ITrackableEventHandler>())
        handler->TrackingLost();
    Attach();

    // The pupil may have been pointing at the page while its book was still loading. No change would ever tell.
    if (_observerBehaviour && _observerBehaviour->CurrentStatus().status != Status::NO_POSE)
        OnStatusChanged();
}

void VuforiaTrackableEventHandler::OnDestroy()
{
    if (_observerBehaviour)
        _observerBehaviour->disconnect(this);
}

void VuforiaTrackableEventHandler::Attach()
{
    // Once an observer is held, a second call does nothing, so no change is handled twice.
    if (!_observerBehaviour && (_observerBehaviour = GetComponent<Observer>()))
        connect(_observerBehaviour, &Observer::targetStatusChanged, this, [this] { OnStatusChanged(); });
}

void VuforiaTrackableEventHandler::OnStatusChanged()
{
    const Status status = _observerBehaviour->CurrentStatus().status;
    VuforiaLogger::Log("VuforiaTrackableEventHandler OnTrackableStateChanged : " + Platform::EnumName(status));
    _currentTrackingQuality = {QualityOf(status)};

    auto* handler = GetComponent<ITrackableEventHandler>();
    if (!handler)
        return;
    handler->TrackingQualityChanged(_currentTrackingQuality);
    // Relies on the order of the Status values: those from TRACKED upwards count as found.
    if (status >= Status::TRACKED)
        handler->TrackingFound();
    else
        handler->TrackingLost();
}

} // namespace VONK::AR::Vuforia
