#include "platform/vision/matching/SheetEdges.h"

#include "platform/vision/matching/FramePyramid.h"
#include "platform/vision/matching/Median.h"
#include "platform/vision/matching/PageEdges.h"

#include <map>

namespace Vision {

namespace {

/// Where the page's outer tiles are far darker than the page, as the desk around a sheet is.
constexpr float OFF_SHEET_BRIGHTNESS = 0.6f;
/// Beyond an edge of the page, nearly as bright as the paper inside it.
constexpr float PAPER_BRIGHTNESS = 0.85f;
constexpr float NEARLY_ALL = 0.75f;
/// The desk seen past the sheet's end looks as it does past its sides, within this much.
constexpr float DESK_ALIKE = 0.04f;
/// A desk is even; the rim of a hand or a shadow is not.
constexpr float EVEN = 0.1f;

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

/// Where the sheet is seen to end past the page's edges: past edge tiles that show paper, a tile out, the frame is far
/// darker. Nothing where that is not seen at a few of them.
std::optional<float> DeskBrightness(const std::vector<Probe>& probes, float paper, const PageWarp& warp,
                                    const FramePyramid& frame)
{
    std::vector<float> desk;
    for (const PageEdge& edge : PageEdgesOf(probes)) {
        for (const Probe& probe : probes) {
            if (!edge.Holds(probe)
                || probe.seen->look.brightness < PAPER_BRIGHTNESS * paper * probe.tile->look.brightness)
                continue;
            const auto beyond = BrightnessBeyond(probe, edge, warp, frame);
            if (beyond && *beyond < OFF_SHEET_BRIGHTNESS * probe.seen->look.brightness)
                desk.push_back(*beyond);
        }
    }
    if (desk.size() < size_t(PageEdge::FEWEST_TILES))
        return {};
    return Median(std::move(desk));
}

/// Whether the rows of the page nearest the edge, as far as they are in view, lie on that desk: nearly every tile in
/// each is as light as the desk past the sheet's sides, and as even. An arm or a hand that reaches over the page's end
/// is seldom just as light as the desk it reaches in over.
bool LiesOnDesk(const std::vector<Probe>& probes, const PageEdge& edge, float desk)
{
    std::map<int, std::pair<int, int>> rows;
    for (const Probe& probe : probes) {
        if (!probe.seen)
            continue;
        const float at = edge.outwards.x != 0 ? probe.tile->centre.x : probe.tile->centre.y;
        auto& [seen, onDesk] = rows[int(std::lround(std::abs(edge.at - at) / Tile::SIDE))];
        const Tile::Look& look = probe.seen->look;
        ++seen, onDesk += std::abs(look.brightness / desk - 1) <= DESK_ALIKE && look.unevenness <= EVEN;
    }
    // From the first row in view inwards.
    int onDeskRows = 0;
    for (const auto& [row, counts] : rows) {
        if (!NearlyAll(counts.second, counts.first))
            break;
        ++onDeskRows;
    }
    return onDeskRows > 0;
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

int EdgesOnDesk(const std::vector<Probe>& probes, float paper, const PageWarp& warp, const FramePyramid& frame)
{
    if (probes.empty())
        return 0;
    const auto desk = DeskBrightness(probes, paper, warp, frame);
    if (!desk)
        return 0;
    return int(std::ranges::count_if(PageEdgesOf(probes),
                                     [&](const PageEdge& edge) { return LiesOnDesk(probes, edge, *desk); }));
}

} // namespace Vision
