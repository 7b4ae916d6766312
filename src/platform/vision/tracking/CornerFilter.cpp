#include "platform/vision/tracking/CornerFilter.h"

#include <QLineF>

namespace Vision {

namespace {

constexpr double STILL_SHARE = 0.15;

/// As a share of the picture's long side: three pixels of 1280.
constexpr double REAL_MOTION = 3.0 / 1280;

/// Less than this, and the page has not moved at all: what is drawn on it holds still instead of creeping.
constexpr double NO_MOTION = 0.1;

} // namespace

const QPolygonF& CornerFilter::Update(const QPolygonF& measured, QSize pictureSize)
{
    if (_corners.size() != measured.size())
        return _corners = measured;

    double moved = 0;
    for (qsizetype i = 0; i < measured.size(); ++i)
        moved += QLineF(_corners[i], measured[i]).length() / double(measured.size());
    const double motion = moved / (REAL_MOTION * std::max(pictureSize.width(), pictureSize.height()));
    if (motion < NO_MOTION)
        return _corners;
    const double share = std::min(1.0, STILL_SHARE + motion * motion);
    for (qsizetype i = 0; i < measured.size(); ++i)
        _corners[i] += share * (measured[i] - _corners[i]);
    return _corners;
}

} // namespace Vision
