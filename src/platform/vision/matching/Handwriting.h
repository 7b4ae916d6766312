#pragma once

#include "platform/vision/matching/PageWarp.h"
#include "platform/vision/matching/Probe.h"

#include <array>
#include <map>
#include <optional>
#include <set>

namespace Vision {

/// Tells a pupil's hand from lines of type on a page's bare paper by the way its strokes lean. Type stands upright in
/// the page's own frame: its stems and the feet and tops of its letters lie along the lines or square to them, so its
/// gradients point across the page or down it, as many to the lower left as to the lower right. Joined loops slant.
/// Blur and shake take away the gradients along their way, so the print is compared as the page's own print, seen in
/// the same frame, would be without them.
/// Italic type leans as a hand does, and so does upright type in a box turned against the page once a shake has taken
/// some of its gradients away. Type of the same book repeats itself line after line at the pitch of the page's own
/// lines, even turned a little; a hand writes larger than type, on lines of its own.
class Handwriting {
public:
    /// `matches` are tiles of the page's own print that match.
    Handwriting(const std::vector<const Probe*>& matches, const PageWarp& warp, const FramePyramid& frame);

    /// Of the rows of tiles of bare paper that show print, by their rows on the page, those that a pupil wrote.
    std::set<int> RowsInHand(const std::map<int, std::vector<const Probe*>>& printOnBlank) const;
    /// Whether the print on these tiles repeats itself line after line at the pitch of the page's own type.
    bool IsTypeset(const std::vector<const Probe*>& probes) const;

private:
    /// The strokes of some tiles as seen: the sums of the products of their gradients' parts across the page and down
    /// it, and how the change of brightness down the page repeats itself, by the distance down it.
    struct Strokes {
        cv::Matx22d gradients = cv::Matx22d::zeros();
        std::array<double, Tile::SIDE> repeats{};

        /// Up to 1, where every line is the one above it again `pitch` pixels of the page further down.
        double Repetition(int pitch) const { return repeats[0] > 0 ? repeats[pitch] / repeats[0] : 0; }
    };

    Strokes StrokesOn(const std::vector<const Probe*>& probes) const;
    /// From -1 to 1: how much more of the strokes' gradients point to the lower right than to the lower left.
    double Lean(const Strokes& row) const;

    const PageWarp& _warp;
    const FramePyramid& _frame;
    Strokes _ownPrint;
    /// Makes the page's own print lean neither way, nor point more across the page than down it.
    cv::Matx22d _unblurred;
    /// Whether the page's own print stands upright, as type does. Where it is a picture whose strokes mostly run one
    /// way, the blur cannot be told from that, and no hand is told either.
    bool _upright;
    /// How far apart the lines of the page's own type are, in pixels of the page; nothing if its print is not set in
    /// lines.
    std::optional<int> _linePitch;
};

} // namespace Vision
