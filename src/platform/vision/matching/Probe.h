#pragma once

#include "platform/vision/matching/PageTiles.h"

namespace Vision {

/// One tile's part in laying a page over a frame.
struct Probe {
    static constexpr float MATCHING_LIKENESS = 0.6f;

    bool Matches() const { return seen && seen->position && seen->likeness >= MATCHING_LIKENESS; }

    const Tile* tile;
    /// Nothing if the tile is out of view.
    std::optional<Tile::Comparison> seen;
    /// How it was thought to lie in the frame at the last attempt.
    cv::Matx23f expected;
    int attempts = 0;
    /// To the nearest matching tile.
    float distance = std::numeric_limits<float>::max();
};

} // namespace Vision
