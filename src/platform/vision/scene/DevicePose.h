#pragma once

#include "platform/vision/scene/Observer.h"

namespace Vision {

/// How well the engine knows where the device is. Pages are its only landmarks, so it knows while one is in view.
class DevicePose : public Observer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Report(bool pageInView)
    {
        if (!IsActiveAndEnabled())
            return;
        if (pageInView)
            SetStatus({Status::TRACKED, StatusInfo::NORMAL});
        else if (CurrentStatus().status == Status::TRACKED)
            SetStatus({Status::LIMITED, StatusInfo::RELOCALIZING});
        else if (CurrentStatus().status == Status::NO_POSE)
            SetStatus({Status::LIMITED, StatusInfo::INITIALIZING});
    }
};

} // namespace Vision
