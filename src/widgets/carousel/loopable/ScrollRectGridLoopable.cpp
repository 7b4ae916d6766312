/*
 * Supplies the cell count, the threshold and the pixel scale for a grid whose cells match its own
 * rectangle.
 */
#include "widgets/carousel/loopable/ScrollRectGridLoopable.h"

#include "widgets/Rounding.h"
#include "widgets/metrics/ScreenValues.h"

using VONK::Library::UI::ScreenValues;

int ScrollRectGridLoopable::GetCellCount() const
{
    return Content() ? VONK::Library::UI::CellsIn(Content()->width(), CellSize().width()) : 0;
}

void ScrollRectGridLoopable::UpdateSizeToRectTransform()
{
    // Set first, because an unset threshold falls back on half the stored cell size.
    SetCellSize(Object()->size());
    SetPageSwitchThreshold({Object()->width() / 2, Object()->height() / 2});
}

double ScrollRectGridLoopable::ScreenToContentFactor() const
{
    return ScreenValues::IsDPIScaledUI() ? 1 / ScreenValues::DPIScaleFactor() : ScreenValues::ScreenScaleFactor();
}
