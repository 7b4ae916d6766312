#pragma once

#include "ar/TrackingQualityInfo.h"

#include <QString>
#include <QVector2D>

namespace VONK::AR {

/// All that an engine's adapter may do to a target. Its found and lost events are signals of TrackableEventHandler.
class ITrackableEventHandler {
public:
    virtual ~ITrackableEventHandler() = default;

    virtual void SetTargetSize(QVector2D size) = 0;
    virtual QVector2D TargetSize() const = 0;
    virtual void SetTargetID(const QString& id) = 0;
    virtual QString TargetID() const = 0;
    virtual bool IsFound() const = 0;

    virtual void ForceTrackingLost() = 0;
    virtual void TrackingFound() = 0;
    virtual void TrackingLost() = 0;
    virtual void TrackingQualityChanged(const TrackingQualityInfo& qualityInfo) = 0;
};

} // namespace VONK::AR
