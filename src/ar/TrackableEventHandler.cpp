/*
 * Keeps the found state of one target and turns calls from the engine's adapter into signals. The
 * state is updated before the signal goes out, so listeners already read the new value from
 * IsFound(). While registered with a plug-in, the handler also reacts to tracking being switched
 * on or off by repeating its found or lost step.
 */
#include "ar/TrackableEventHandler.h"

#include "ar/ARControllerPlugIn.h"

namespace VONK::AR {

void TrackableEventHandler::Awake()
{
    // Keeps an id set earlier, for instance in QML, and otherwise falls back on the name.
    if (_targetID.isEmpty())
        _targetID = Name();
}

void TrackableEventHandler::TrackingFound()
{
    _isFound = true;
    // Shown before the signal, so a listener that hides the content has the last word. Targets
    // without a content root still announce themselves.
    if (_contentRoot)
        _contentRoot->SetActive(true);
    emit arTrackableFoundEvent(this);
}

void TrackableEventHandler::TrackingLost()
{
    _isFound = false;
    emit arTrackableLostEvent(this);
}

void TrackableEventHandler::ForceTrackingLost()
{
    _isFound = false;
    TrackingLost();
}

void TrackableEventHandler::TrackingQualityChanged(const TrackingQualityInfo& qualityInfo)
{
    emit arTrackableQualityChanged(this, qualityInfo);
}

void TrackableEventHandler::RegisterTrackingEnabledCallbacks(ARControllerPlugIn& plugIn)
{
    // Prevents a second registration from connecting the lambdas twice.
    UnregisterTrackingEnabledCallbacks(plugIn);
    // Passing this as the context ends the connection when the handler is destroyed, so the lambda
    // cannot run on a deleted object.
    connect(&plugIn, &ARControllerPlugIn::trackingEnabledEvent, this, [this] {
        if (_isFound)
            TrackingFound();
    });
    connect(&plugIn, &ARControllerPlugIn::trackingDisabledEvent, this, [this] {
        if (_isFound)
            TrackingLost();
    });
}

void TrackableEventHandler::UnregisterTrackingEnabledCallbacks(ARControllerPlugIn& plugIn)
{
    // The lambdas cannot be named here, so the null slot removes whatever connects this signal to
    // this handler.
    disconnect(&plugIn, &ARControllerPlugIn::trackingEnabledEvent, this, nullptr);
    disconnect(&plugIn, &ARControllerPlugIn::trackingDisabledEvent, this, nullptr);
}

TrackingQualityInfo TrackableEventHandler::GetTrackableTrackingQualityInfo() const
{
    const auto* holder = GetComponent<ITrackableQualityInfoHolder>();
    // Without a holder component the result is a default value, with quality unknown and no
    // obstacle flagged.
    return holder ? holder->GetTrackableTrackingQualityInfo() : TrackingQualityInfo();
}

} // namespace VONK::AR
