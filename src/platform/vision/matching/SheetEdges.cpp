#include "platform/vision/matching/SheetEdges.h"

#include "platform/vision/matching/FramePyramid.h"
#include "platform/vision/matching/PageEdges.h"

namespace Vision {

namespace {

/// Where the page's outer tiles are far darker than the page, as the desk around a sheet is.
constexpr float OFF_SHEET_BRIGHTNESS = 0.6f;
/// Beyond an edge of the page, nearly as bright as the paper inside it.
constexpr float PAPER_BRIGHTNESS = 0.85f;
constexpr float NEARLY_ALL = 0.75f;

bool NearlyAll(int share, int of)
{
    return of >= PageEdge::FEWEST_TILES && float(share) >= NEARLY_ALL * float(of);
}

bool IsOffSheet(const std::vector<Probe>& probes, const PageEdge& edge, float paper)
{
    int seen = 0, dark = 0;
    for (const Probe& probe : probes) {
        if (edge.Holds(probe))
            ++seen, dark += probe.seen->look.brightness < OFF_SHEET_BRIGHTNESS * paper * probe.tile->look.brightness;
    }
    return NearlyAll(dark, seen);
}

/// The mean brightness of the frame one tile beyond the edge tile, in the tiles' measure. Nothing out of view.
std::optional<float> BrightnessBeyond(const Probe& probe, const PageEdge& edge, const PageWarp& warp,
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

bool IsPaperBeyond(const std::vector<Probe>& probes, const PageEdge& edge, const PageWarp& warp,
                   const FramePyramid& frame)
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

} // namespace

int EdgesOffSheet(const std::vector<Probe>& probes, float paper, const PageWarp& warp, const FramePyramid& frame)
{
    if (probes.empty())
        return 0;
    const auto edges = PageEdgesOf(probes);
    int offSheet = 0;
    for (size_t side = 0; side < edges.size(); ++side) {
        const PageEdge& opposite = edges[side ^ 1];
        offSheet += IsOffSheet(probes, edges[side], paper) && IsPaperBeyond(probes, opposite, warp, frame);
    }
    return offSheet;
}

} // namespace Vision
