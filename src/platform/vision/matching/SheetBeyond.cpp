#include "platform/vision/matching/SheetBeyond.h"

#include "platform/vision/matching/FramePyramid.h"
#include "platform/vision/matching/Median.h"
#include "platform/vision/matching/PageEdges.h"

#include <opencv2/imgproc.hpp>

namespace Vision {

namespace {

/// Rows of tiles next to an edge.
constexpr float NEAR_EDGE = 4;
/// Of the tiles along an edge.
constexpr float MOSTLY = 0.6f;
/// Where the page's sheet goes on, its paper is as light past the edge as before it, and as the page's.
constexpr float UNBROKEN_PAPER = 0.1f;
/// Print at least half as deep as the page's.
constexpr float PRINTED = 0.5f;
/// A desk's grain that shows as deep as type, or somewhat deeper.
constexpr float DEEPEST_GRAIN = 1.6f;
/// A desk that could pass for the page's sheet is nearly as light as its paper.
constexpr float PAPER_LIKE = 0.15f;
/// Of strokes that run one way: a desk's grain, not type.
constexpr float GRAIN = 0.6f;

/// How the frame maps a tile `reach` tiles beyond the edge tile.
cv::Matx23f Beyond(const Probe& probe, const PageEdge& edge, float reach, const PageWarp& warp)
{
    cv::Matx23f toFrame = warp.Around(probe.tile->centre);
    const cv::Point2f step = edge.outwards * (reach * float(Tile::SIDE));
    const cv::Vec2f shift = toFrame.get_minor<2, 2>(0, 0) * cv::Vec2f(step.x, step.y);
    toFrame(0, 2) += shift[0], toFrame(1, 2) += shift[1];
    return toFrame;
}

/// The frame there, looked at as bare paper. Nothing out of view.
std::optional<Tile::Look> LookAt(const cv::Matx23f& toFrame, const FramePyramid& frame)
{
    Tile paper;
    const auto seen = paper.Compare(frame, toFrame, Tile::Search::Near);
    return seen ? std::optional(seen->look) : std::nullopt;
}

/// How much the strokes there run one way: near 0 where they point every way, as the stems and lines of type do,
/// near 1 where they are streaks, as a desk's grain is.
float Coherence(const cv::Matx23f& toFrame, const FramePyramid& frame)
{
    cv::Matx23f fromCorner = toFrame;
    const cv::Vec2f centre = toFrame.get_minor<2, 2>(0, 0) * cv::Vec2f(1, 1) * (float(Tile::SIDE - 1) / 2);
    fromCorner(0, 2) -= centre[0], fromCorner(1, 2) -= centre[1];
    cv::Mat patch, dx, dy;
    cv::warpAffine(frame.grey, patch, cv::Mat(fromCorner), {Tile::SIDE, Tile::SIDE},
                   cv::INTER_LINEAR | cv::WARP_INVERSE_MAP);
    cv::Sobel(patch, dx, CV_32F, 1, 0);
    cv::Sobel(patch, dy, CV_32F, 0, 1);
    const double xx = dx.dot(dx), yy = dy.dot(dy), xy = dx.dot(dy);
    return float(std::hypot(xx - yy, 2 * xy) / std::max(xx + yy, 1e-6));
}

/// NaN where nothing was measured, which no bound holds.
float MedianOrNan(std::vector<float> values)
{
    return values.empty() ? std::numeric_limits<float>::quiet_NaN() : Median(std::move(values));
}

/// Whether a hand, an arm or their shadow lies over some of the tile: its paper is darker than the page's elsewhere.
bool IsDarkened(const Probe& probe, const SheetLook& sheet)
{
    return probe.seen->look.paper < (1 - UNBROKEN_PAPER) * sheet.paper;
}

/// Along the page's column: between its outermost tiles of print, across the edge.
bool InColumn(const Probe& probe, const PageEdge& edge, const std::vector<Probe>& probes)
{
    const auto along = [&](const Probe& other) {
        return edge.outwards.x == 0 ? other.tile->centre.x : other.tile->centre.y;
    };
    float first = std::numeric_limits<float>::max(), last = std::numeric_limits<float>::lowest();
    for (const Probe& other : probes) {
        if (other.tile->distinct)
            first = std::min(first, along(other)), last = std::max(last, along(other));
    }
    return along(probe) >= first && along(probe) <= last;
}

/// What the frame shows a tile and two tiles beyond an edge, along the page's column.
struct Past {
    int seen = 0;
    /// Print at least half as deep as the page's, a tile and two tiles out.
    int printed = 0;
    /// Paper as light as in the edge's own tile.
    int unbroken = 0;
    /// Edge tiles over which something darker than paper lies.
    int darkened = 0;
    /// Of the page's print near the edge, how much is in plain view: a sheet that lies over the page hides it. A hand
    /// that hides it says nothing of a sheet.
    float inView = 0;
    /// Medians, relative to the page's paper and print.
    float paper = 0;
    float ink = 0;
    float coherence = 0;

    bool IsPrinted() const { return seen >= PageEdge::FEWEST_TILES && 2 * printed >= seen; }

    /// Type on the page's own sheet, going on.
    bool IsSheet() const
    {
        return IsPrinted() && float(unbroken) >= MOSTLY * float(seen) && inView >= MOSTLY
               && std::abs(paper - 1) <= UNBROKEN_PAPER && coherence < GRAIN;
    }

    /// A desk's grain, as deep as type or somewhat deeper, which lies all round a page.
    bool IsLikeSheet() const { return IsPrinted() && ink <= DEEPEST_GRAIN && !IsSheet(); }

    /// Such a desk that could pass for the page's sheet: as light as its paper, or with strokes pointing every way.
    bool PassesForSheet() const { return IsLikeSheet() && (std::abs(paper - 1) <= PAPER_LIKE || coherence < GRAIN); }

    /// Whether a hand or an arm reaches over most of the edge.
    bool IsUnderHand() const { return seen > 0 && 2 * darkened >= seen; }

    /// Where the page's sheet is seen to end.
    bool IsBare() const { return seen >= PageEdge::FEWEST_TILES && !IsPrinted(); }
};

Past PastEdge(const std::vector<Probe>& probes, const PageEdge& edge, const SheetLook& sheet, const PageWarp& warp,
              const FramePyramid& frame)
{
    Past past;
    std::vector<float> paper, ink, coherence;
    for (const Probe& probe : probes) {
        if (!edge.Holds(probe) || !InColumn(probe, edge, probes))
            continue;
        const cv::Matx23f next = Beyond(probe, edge, 1, warp);
        const auto one = LookAt(next, frame), two = LookAt(Beyond(probe, edge, 2, warp), frame);
        if (!one || !two)
            continue;
        ++past.seen;
        // Where a hand reaches over the edge, past it the sheet is as light as the page's paper elsewhere.
        const auto unbrokenFrom = [&](float paper) { return std::abs(one->paper / paper - 1) <= UNBROKEN_PAPER; };
        const bool darkened = IsDarkened(probe, sheet);
        past.darkened += darkened;
        past.unbroken += unbrokenFrom(probe.seen->look.paper) || (darkened && unbrokenFrom(sheet.paper));
        paper.push_back(one->paper / sheet.paper);
        ink.push_back(one->ink / sheet.ink);
        if (std::min(one->ink, two->ink) >= PRINTED * sheet.ink)
            ++past.printed, coherence.push_back(Coherence(next, frame));
    }
    past.paper = MedianOrNan(paper), past.ink = MedianOrNan(ink), past.coherence = MedianOrNan(coherence);
    int near = 0, matching = 0, hidden = 0;
    for (const Probe& probe : probes) {
        // How far inside the edge, in pixels of the page.
        const float depth = edge.outwards.x != 0 ? edge.outwards.x * (edge.at - probe.tile->centre.x)
                                                 : edge.outwards.y * (edge.at - probe.tile->centre.y);
        if (!probe.seen || !probe.tile->distinct || depth < 0 || depth > NEAR_EDGE * float(Tile::SIDE))
            continue;
        if (!probe.Matches() && IsDarkened(probe, sheet))
            ++hidden;
        else
            ++near, matching += probe.Matches();
    }
    past.inView = near > 0 ? float(matching) / float(near) : float(hidden > 0);
    return past;
}

} // namespace

int EdgesWithinSheet(const std::vector<Probe>& probes, const SheetLook& sheet, const PageWarp& warp,
                     const FramePyramid& frame)
{
    if (probes.empty())
        return 0;
    std::vector<Past> pasts;
    for (const PageEdge& edge : PageEdgesOf(probes))
        pasts.push_back(PastEdge(probes, edge, sheet, warp, frame));
    // A desk lies past every edge in view; a larger sheet goes on past one, with the desk or nothing beyond the rest.
    // But where the desk shows past the opposite edge, the page is seen whole across: it ends there, so it lies on
    // the sheet beyond, as a worksheet lies on a pile of others.
    const auto opposite = [&](std::size_t edge) -> const Past& { return pasts[edge ^ 1]; };
    // Where a hand hides the page's edge, the paper and type seen past it are still taken for a desk's grain where
    // the desk past another edge could pass for them; one darker than paper and grained one way could not.
    const bool likeSheet = std::ranges::any_of(pasts, &Past::IsLikeSheet);
    const bool passesForSheet = std::ranges::any_of(pasts, &Past::PassesForSheet);
    int within = 0;
    for (std::size_t edge = 0; edge < pasts.size(); ++edge) {
        const bool desk = pasts[edge].IsUnderHand() ? passesForSheet : likeSheet;
        within += pasts[edge].IsSheet() && !opposite(edge).IsBare() && !desk;
    }
    return within;
}

} // namespace Vision
