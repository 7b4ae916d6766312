#pragma once

#include "platform/vision/matching/Probe.h"

#include <array>

namespace Vision {

/// An edge of the page, among its outermost tiles.
struct PageEdge {
    static constexpr int FEWEST_TILES = 4;

    cv::Point2f outwards;
    /// Of the tiles' centres along this edge, the coordinate they share.
    float at;

    bool Holds(const Probe& probe) const
    {
        return probe.seen && (outwards.x != 0 ? probe.tile->centre.x : probe.tile->centre.y) == at;
    }
};

/// Left, right, top and bottom: each next to its opposite.
inline std::array<PageEdge, 4> PageEdgesOf(const std::vector<Probe>& probes)
{
    const auto x = [](const Probe& probe) { return probe.tile->centre.x; };
    const auto y = [](const Probe& probe) { return probe.tile->centre.y; };
    return {PageEdge{{-1, 0}, std::ranges::min(probes, {}, x).tile->centre.x},
            PageEdge{{1, 0}, std::ranges::max(probes, {}, x).tile->centre.x},
            PageEdge{{0, -1}, std::ranges::min(probes, {}, y).tile->centre.y},
            PageEdge{{0, 1}, std::ranges::max(probes, {}, y).tile->centre.y}};
}

} // namespace Vision
