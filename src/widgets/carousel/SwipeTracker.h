#pragma once

#include <QPointF>

namespace VONK::Library::UI {

/// Sums up one drag of a carousel and says whether it turns the page.
class SwipeTracker {
public:
    void Begin(QPointF movement);
    void Add(QPointF movement) { _distance += movement; }

    QPointF Distance() const { return _distance; }
    /// Whether the drag has lasted no longer than this, in unscaled time.
    bool IsWithin(double seconds) const;

    /// 1 or -1 when the distance reaches the threshold in that direction, else 0. A threshold of 0 is switched off.
    static int Direction(qreal distance, qreal threshold);

private:
    QPointF _distance;
    double _beginTime = 0;
};

/// Gives each axis that has a page size but no threshold this share of the page size.
QPointF WithDefaultThreshold(QPointF threshold, QSizeF pageSize, qreal share);

} // namespace VONK::Library::UI
