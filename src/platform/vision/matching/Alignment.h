#pragma once

#include "platform/vision/matching/Evidence.h"
#include "platform/vision/matching/PageWarp.h"

#include <memory>

namespace Vision {

/// A page laid over a frame, tile by tile.
struct Alignment {
    std::shared_ptr<const PageTiles> page;
    std::shared_ptr<const FramePyramid> frame;
    PageWarp warp;
    Evidence evidence;
};

/// Locates the tiles next to the seeds, then their neighbours, and so on across the page. Each step is short, so it
/// follows any smooth curl. Nothing if the seeds lead nowhere. `sowing` is how far from the seeds' guess the tiles
/// under them are looked for: seeds that optical flow carried from the last frame are seldom far off.
std::optional<Alignment> Align(std::shared_ptr<const PageTiles> page, std::shared_ptr<const FramePyramid> frame,
                               const std::vector<Anchors>& seeds, Tile::Search sowing = Tile::Search::Close,
                               Evidence::Purpose purpose = Evidence::Purpose::Proof);

struct AlignmentAttempt {
    std::optional<Alignment> alignment;
    /// Whether the page was given up on as plainly not the one in view, rather than its seeds leading nowhere.
    bool givenUp = false;
};

/// Aligns as a search does, where most pages checked are not in view: a page is given up on once the tiles tried so
/// far show far more print unlike its own than like it, and the rest are never tried.
AlignmentAttempt AlignUnlessHopeless(std::shared_ptr<const PageTiles> page, std::shared_ptr<const FramePyramid> frame,
                                     const std::vector<Anchors>& seeds);

} // namespace Vision
