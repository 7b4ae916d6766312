#pragma once

#include "platform/vision/matching/PageTiles.h"

namespace Vision {

/// The blur that a page's tiles are cut with, as cv::GaussianBlur does it, to the last bit, with its fixed-point
/// weights: each pixel's sum is exact and rounded once, whichever way it is added up. Most pages checked are not in
/// view, and blurring a few tiles this way costs a fraction of what setting the library's blur to work on them does.
struct TileBlur {
    /// How far the blur reaches: three times its softness.
    static constexpr int REACH = int(Tile::SOFTNESS * 3 + 0.5);
    static constexpr int SPAN = Tile::SIDE + 2 * REACH;
    /// A tile's square of the picture, and as far around it as the blur reaches.
    using Square = uint8_t[SPAN][SPAN];
    using Blurred = int16_t[Tile::SIDE][Tile::SIDE];

    /// In vector lanes twice as wide where the processor has them (see WideVectors), to the same bits.
    static void Of(const Square& square, Blurred& blurred);
};

} // namespace Vision
