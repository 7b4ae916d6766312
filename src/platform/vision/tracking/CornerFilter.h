#pragma once

#include <QPolygonF>

namespace Vision {

/// Steadies a page's corners: a tremble of the size of sensor noise is averaged away, real motion passes without lag,
/// and a page that lies still keeps exactly the same corners.
class CornerFilter {
public:
    const QPolygonF& Update(const QPolygonF& measured, QSize pictureSize);
    const QPolygonF& Corners() const { return _corners; }

private:
    QPolygonF _corners;
};

} // namespace Vision
