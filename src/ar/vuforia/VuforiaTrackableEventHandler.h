#pragma once

#include "ar/TrackingQualityInfo.h"
#include "platform/vision/scene/Observer.h"

namespace VONK::AR::Vuforia {

/// Turns the status of the engine's target on its object into found, lost and quality events of the handler there.
class VuforiaTrackableEventHandler : public Platform::Component, public ITrackableQualityInfoHolder {
    Q_OBJECT
    QML_ELEMENT

public:
    TrackingQualityInfo GetTrackableTrackingQualityInfo() const override { return _currentTrackingQuality; }

protected:
    void Awake() override { Attach(); }
    void Start() override;
    void OnDestroy() override;

private:
    void Attach();
    void OnStatusChanged();

    QPointer<Vision::Observer> _observerBehaviour;
    TrackingQualityInfo _currentTrackingQuality{TrackingQualityInfo::TrackingQuality::untracked};
};

} // namespace VONK::AR::Vuforia
