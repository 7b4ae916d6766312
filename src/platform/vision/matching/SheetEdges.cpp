#include "platform/vision/matching/SheetEdges.h"

#include "platform/vision/matching/FramePyramid.h"

#include <opencv2/imgproc.hpp>

namespace Vision {

namespace {

/// Where the page's outer tiles are far darker than the page, as the desk around a sheet is.
constexpr float OFF_SHEET_BRIGHTNESS = 0.6f;
/// Beyond an edge of the page, nearly as bright as the paper inside it.
constexpr float PAPER_BRIGHTNESS = 0.85f;
constexpr int FEWEST_EDGE_TILES = 4;
constexpr float NEARLY_ALL = 0.75f;
constexpr float MOSTLY = 0.6f;
/// Where the page's sheet goes on, its paper is as light past the edge as before it, and as the page's.
constexpr float UNBROKEN_PAPER = 0.1f;
/// Print at least half as deep as the page's.
constexpr float PRINTED = 0.5f;
/// A desk's grain that shows as deep as type, or somewhat deeper.
constexpr float DEEPEST_GRAIN = 1.6f;
/// Of strokes that run one way: a desk's grain, not type.
constexpr float GRAIN = 0.6f;

struct Edge {
    cv::Point2f outwards;
    /// Of the tiles' centres along this edge, the coordinate they share.
    float at;

    bool Holds(const Probe& probe) const
    {
        return probe.seen && (outwards.x != 0 ? probe.tile->centre.x : probe.tile->centre.y) == at;
    }
};

std::array<Edge, 4> EdgesOf(const std::vector<Probe>& probes)
{
    const auto x = [](const Probe& probe) { return probe.tile->centre.x; };
    const auto y = [](const Probe& probe) { return probe.tile->centre.y; };
    return {Edge{{-1, 0}, std::ranges::min(probes, {}, x).tile->centre.x},
            Edge{{1, 0}, std::ranges::max(probes, {}, x).tile->centre.x},
            Edge{{0, -1}, std::ranges::min(probes, {}, y).tile->centre.y},
            Edge{{0, 1}, std::ranges::max(probes, {}, y).tile->centre.y}};
}

bool NearlyAll(int share, int of)
{
    return of >= FEWEST_EDGE_TILES && float(share) >= NEARLY_ALL * float(of);
}

bool IsOffSheet(const std::vector<Probe>& probes, const Edge& edge, float paper)
{
    int seen = 0, dark = 0;
    for (const Probe& probe : probes) {
        if (edge.Holds(probe))
            ++seen, dark += probe.seen->look.brightness < OFF_SHEET_BRIGHTNESS * paper * probe.tile->look.brightness;
    }
    return NearlyAll(dark, seen);
}

/// The mean brightness of the frame one tile beyond the edge tile, in the tiles' measure. Nothing out of view.
std::optional<float> BrightnessBeyond(const Probe& probe, const Edge& edge, const PageWarp& warp,
                                      const FramePyramid& frame)
{
    const cv::Point2f step = edge.outwards * float(Tile::SIDE);
    const cv::Matx23f around = warp.Around(probe.tile->centre);
    const cv::Point2f centre(around * cv::Vec3f(step.x, step.y, 1));
    const int half = std::max(1, int(std::abs(Magnification(around)) * Tile::SIDE / 4));
    const cv::Rect patch(int(centre.x) - half, int(centre.y) - half, 2 * half + 1, 2 * half + 1);
    if ((patch & cv::Rect({}, frame.grey.size())) != patch)
        return {};
    return float(cv::mean(frame.grey(patch))[0]) + Tile::Look::BLACK_LEVEL;
}

bool IsPaperBeyond(const std::vector<Probe>& probes, const Edge& edge, const PageWarp& warp, const FramePyramid& frame)
{
    int seen = 0, paper = 0;
    for (const Probe& probe : probes) {
        if (!edge.Holds(probe))
            continue;
        if (const auto beyond = BrightnessBeyond(probe, edge, warp, frame))
            ++seen, paper += *beyond >= PAPER_BRIGHTNESS * probe.seen->look.brightness;
    }
    return NearlyAll(paper, seen);
}

/// How the frame maps a tile `reach` tiles beyond the edge tile.
cv::Matx23f Beyond(const Probe& probe, const Edge& edge, float reach, const PageWarp& warp)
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

float Median(std::vector<float> values)
{
    if (values.empty())
        return std::numeric_limits<float>::quiet_NaN();
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// Along the page's column: between its outermost tiles of print, across the edge.
bool InColumn(const Probe& probe, const Edge& edge, const std::vector<Probe>& probes)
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
    /// Medians, relative to the page's paper and print.
    float paper = 0;
    float ink = 0;
    float coherence = 0;

    bool IsPrinted() const { return seen >= FEWEST_EDGE_TILES && 2 * printed >= seen; }

    /// Type on the page's own sheet, going on.
    bool IsSheet() const
    {
        return IsPrinted() && float(unbroken) >= MOSTLY * float(seen) && std::abs(paper - 1) <= UNBROKEN_PAPER
               && coherence < GRAIN;
    }

    /// A desk's grain, as deep as type or somewhat deeper, which lies all round a page.
    bool IsLikeSheet() const { return IsPrinted() && ink <= DEEPEST_GRAIN && !IsSheet(); }
};

Past PastEdge(const std::vector<Probe>& probes, const Edge& edge, const SheetLook& sheet, const PageWarp& warp,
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
        past.unbroken += std::abs(one->paper / probe.seen->look.paper - 1) <= UNBROKEN_PAPER;
        paper.push_back(one->paper / sheet.paper);
        ink.push_back(one->ink / sheet.ink);
        if (std::min(one->ink, two->ink) >= PRINTED * sheet.ink)
            ++past.printed, coherence.push_back(Coherence(next, frame));
    }
    past.paper = Median(paper), past.ink = Median(ink), past.coherence = Median(coherence);
    return past;
}

} // namespace

int EdgesWithinSheet(const std::vector<Probe>& probes, const SheetLook& sheet, const PageWarp& warp,
                     const FramePyramid& frame)
{
    if (probes.empty())
        return 0;
    std::vector<Past> pasts;
    for (const Edge& edge : EdgesOf(probes))
        pasts.push_back(PastEdge(probes, edge, sheet, warp, frame));
    const int within = int(std::ranges::count_if(pasts, &Past::IsSheet));
    // A desk lies past every edge in view; a larger sheet goes on past one, with the desk or nothing beyond the rest.
    return std::ranges::any_of(pasts, &Past::IsLikeSheet) ? 0 : within;
}

int EdgesOffSheet(const std::vector<Probe>& probes, float paper, const PageWarp& warp, const FramePyramid& frame)
{
    if (probes.empty())
        return 0;
    const auto edges = EdgesOf(probes);
    int offSheet = 0;
    for (size_t side = 0; side < edges.size(); ++side) {
        const Edge& opposite = edges[side ^ 1];
        offSheet += IsOffSheet(probes, edges[side], paper) && IsPaperBeyond(probes, opposite, warp, frame);
    }
    return offSheet;
}

} // namespace Vision
