#pragma once

#include "platform/vision/matching/PageTiles.h"
#include "platform/vision/matching/PageWarp.h"

#include <memory>

namespace Vision {

/// What the tiles in view say about a page, in numbers of tiles.
struct Evidence {
    int matching = 0;
    /// Print was expected but nothing is there: a hand, glare, or a page with less on it.
    int hidden = 0;
    /// Other print than was expected.
    int different = 0;
    /// Print where the page has none: the edge of a hand, a pupil's notes, or a page with more on it.
    int added = 0;
    float likeness = 0;

    /// Higher for the better of two explanations of one view.
    float Score() const;
    bool LeavesNoDoubt() const;
    bool ProvesPage() const;
    /// It takes less to keep believing in a page than to start.
    bool SupportsPage() const;
};

/// A page laid over a frame, tile by tile.
struct Alignment {
    std::shared_ptr<const PageTiles> page;
    std::shared_ptr<const FramePyramid> frame;
    PageWarp warp;
    Evidence evidence;
};

/// Locates the tiles next to the seeds, then their neighbours, and so on across the page. Each step is short, so it
/// follows any smooth curl. Nothing if the seeds lead nowhere.
std::optional<Alignment> Align(std::shared_ptr<const PageTiles> page, std::shared_ptr<const FramePyramid> frame,
                               std::vector<Anchor> seeds);

} // namespace Vision
