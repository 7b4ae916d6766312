/*
 * Measures a drag's length and duration, and compares distances with thresholds.
 */
#include "widgets/carousel/SwipeTracker.h"

#include "platform/scene/Time.h"

#include <QSizeF>

using namespace Platform;

namespace VONK::Library::UI {

void SwipeTracker::Begin(QPointF movement)
{
    _distance = movement;
    _beginTime = Time::Unscaled();
}

bool SwipeTracker::IsWithin(double seconds) const
{
    // The tolerance lets a drag of exactly this length pass despite rounding.
    return Time::Unscaled() - _beginTime <= seconds + Time::TOLERANCE;
}

int SwipeTracker::Direction(qreal distance, qreal threshold)
{
    // Without the first test, a zero threshold would turn the page even for no movement.
    if (threshold <= 0 || std::abs(distance) < threshold)
        return 0;
    return distance > 0 ? 1 : -1;
}

QPointF WithDefaultThreshold(QPointF threshold, QSizeF pageSize, qreal share)
{
    // For a 300 by 200 page and a share of 0.5, (0, 40) becomes (150, 40).
    return {threshold.x() != 0 ? threshold.x() : pageSize.width() * share,
            threshold.y() != 0 ? threshold.y() : pageSize.height() * share};
}

} // namespace VONK::Library::UI
