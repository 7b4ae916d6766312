#pragma once

#include "platform/vision/matching/PageWarp.h"
#include "platform/vision/matching/Probe.h"

#include <map>
#include <set>

namespace Vision {

/// Tells a pupil's hand from lines of type on a page's bare paper by the way its strokes lean. Type stands upright in
/// the page's own frame: its stems and the feet and tops of its letters lie along the lines or square to them, so its
/// gradients point across the page or down it, as many to the lower left as to the lower right. Joined loops slant.
/// Blur and shake take away the gradients along their way, so the print is compared as the page's own print, seen in
/// the same frame, would be without them.
class Handwriting {
public:
    /// `matches` are tiles of the page's own print that match.
    Handwriting(const std::vector<const Probe*>& matches, const PageWarp& warp, const FramePyramid& frame);

    /// Of the rows of tiles of bare paper that show print, by their rows on the page, those that a pupil wrote.
    std::set<int> RowsInHand(const std::map<int, std::vector<const Probe*>>& printOnBlank) const;

private:
    /// From -1 to 1: how much more of the strokes' gradients point to the lower right than to the lower left.
    double Lean(const std::vector<const Probe*>& row) const;

    /// The sums of the products of the gradients' parts across the page and down it, over the tiles as seen.
    cv::Matx22d StrokesOn(const std::vector<const Probe*>& probes) const;

    const PageWarp& _warp;
    const FramePyramid& _frame;
    /// Makes the page's own print lean neither way, nor point more across the page than down it.
    cv::Matx22d _unblurred;
    /// Whether the page's own print stands upright, as type does. Where it is a picture whose strokes mostly run one
    /// way, the blur cannot be told from that, and no hand is told either.
    bool _upright;
};

} // namespace Vision
