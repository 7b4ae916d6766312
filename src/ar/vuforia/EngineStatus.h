/*
 * Translates the engine's tracking status into the app's own quality values, for a single target
 * or for the device.
 */
#pragma once

#include "ar/TrackingQualityInfo.h"
#include "platform/vision/scene/Observer.h"

namespace VONK::AR::Vuforia {

inline TrackingQualityInfo::TrackingQuality QualityOf(Vision::Status status)
{
    using enum TrackingQualityInfo::TrackingQuality;
    switch (status) {
    case Vision::Status::LIMITED:
        return limited;
    case Vision::Status::TRACKED:
        return tracked;
    case Vision::Status::EXTENDED_TRACKED:
        return extended_tracked;
    // NO_POSE ends here, as does a status that has no case above.
    default:
        return untracked;
    }
}

inline TrackingQualityInfo DeviceQualityOf(Vision::TargetStatus status)
{
    using enum Vision::StatusInfo;
    const Vision::StatusInfo info = status.statusInfo;
    // The engine gives one info value at a time, so at most one flag is set.
    return {QualityOf(status.status), info == INITIALIZING || info == RELOCALIZING, info == EXCESSIVE_MOTION,
            info == INSUFFICIENT_FEATURES, info == INSUFFICIENT_LIGHT};
}

} // namespace VONK::AR::Vuforia
