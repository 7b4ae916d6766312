#pragma once

namespace VONK::AR {

/// How well a target, or the device, is being tracked, and what stands in the way.
struct TrackingQualityInfo {
    enum class TrackingQuality { unknown, untracked, limited, extended_tracked, tracked };

    TrackingQuality Quality = TrackingQuality::unknown;
    bool TrackingNotReady = false;
    bool ExcessiveMotion = false;
    bool InsufficientFeatures = false;
    bool InsufficientLight = false;

    bool operator==(const TrackingQualityInfo&) const = default;
};

class ITrackableQualityInfoHolder {
public:
    virtual ~ITrackableQualityInfoHolder() = default;
    virtual TrackingQualityInfo GetTrackableTrackingQualityInfo() const = 0;
};

} // namespace VONK::AR
