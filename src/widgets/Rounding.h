#pragma once

#include <cmath>

namespace VONK::Library::UI {

/// To the nearest whole number, halves to the even neighbour.
inline int RoundToInt(double value)
{
    return int(std::lrint(value));
}

/// How many cells of this size make up the length; none when a cell has no size.
inline int CellsIn(double length, double cellSize)
{
    return cellSize > 0 ? RoundToInt(length / cellSize) : 0;
}

} // namespace VONK::Library::UI
