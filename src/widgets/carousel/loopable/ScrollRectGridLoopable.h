#pragma once

#include "widgets/carousel/loopable/LoopableGrid.h"

/// An endless carousel of cells as large as the grid itself. It counts as many cells as fit into the content's width.
class ScrollRectGridLoopable : public LoopableGrid {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double animTime MEMBER _animTime)
    /// How far a cell may stand from its place and still be there, in content units.
    Q_PROPERTY(double floatZeroCompareValue MEMBER _floatZeroCompareValue)

public:
    int GetCellCount() const override;
    /// The cells take the grid's size, and a drag of half a cell turns one.
    void UpdateSizeToRectTransform();

private:
    QSizeF CellSizeSource() const override { return Object()->size(); }
    double ScreenToContentFactor() const override;
    bool IsUnset(qreal threshold, qreal cellSize) const override { return threshold == 0 && cellSize != 0; }
    int ComparedAfterDrag(int /*unwrapped*/, int target) const override { return target; }
};
