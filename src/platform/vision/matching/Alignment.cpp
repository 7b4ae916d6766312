#include "platform/vision/matching/Alignment.h"

namespace Vision {

namespace {

constexpr float MATCHING_LIKENESS = 0.6f;
constexpr size_t FEWEST_ANCHORS = 3;
constexpr int ATTEMPTS_PER_TILE = 3;
constexpr float STEP = 1.5f * Tile::SIDE;
constexpr float LARGEST_DISAGREEMENT = 2.5f;

/// One tile's part in the search.
struct Probe {
    const Tile* tile;
    std::optional<Tile::Comparison> seen;
    int attempts = 0;
    /// To the nearest anchor, now and at the last attempt.
    float distance = std::numeric_limits<float>::max();
    float triedAt = std::numeric_limits<float>::max();

    bool Matches() const { return seen && seen->position && seen->likeness >= MATCHING_LIKENESS; }
    bool IsWorthATry() const
    {
        return tile->distinct && !Matches() && attempts < ATTEMPTS_PER_TILE && distance < 0.8f * triedAt;
    }
};

void NoteAnchor(std::vector<Probe>& probes, cv::Point2f anchor, float handicap = 0)
{
    for (Probe& probe : probes) {
        const cv::Point2f offset = probe.tile->centre - anchor;
        probe.distance = std::min(probe.distance, std::sqrt(offset.dot(offset)) + handicap);
    }
}

std::vector<Anchor> AnchorsOf(const std::vector<Probe>& probes)
{
    std::vector<Anchor> anchors;
    for (const Probe& probe : probes)
        if (probe.Matches())
            anchors.push_back({probe.tile->centre, *probe.seen->position});
    return anchors;
}

/// Tries the tiles within reach of an anchor, and returns those that matched.
std::vector<Probe*> TryTiles(std::vector<Probe>& probes, const FramePyramid& frame, const PageWarp& warp, float reach)
{
    std::vector<Probe*> matched;
    for (Probe& probe : probes) {
        if (probe.distance > reach || !probe.IsWorthATry())
            continue;
        probe.seen = probe.tile->Compare(frame, warp.Around(probe.tile->centre));
        probe.triedAt = probe.distance;
        ++probe.attempts;
        if (probe.Matches())
            matched.push_back(&probe);
    }
    return matched;
}

/// Fits a warp to the matching tiles, without those that matched by chance somewhere their neighbours rule out.
std::optional<PageWarp> FitWarp(std::vector<Probe>& probes, const std::vector<Probe*>& doubtful)
{
    auto anchors = AnchorsOf(probes);
    if (anchors.size() < FEWEST_ANCHORS)
        return {};
    PageWarp warp(anchors);
    bool dropped = false;
    for (Probe* probe : doubtful) {
        const size_t index = std::ranges::find(anchors, probe->tile->centre, &Anchor::page) - anchors.begin();
        if (anchors.size() > 2 * FEWEST_ANCHORS && warp.Disagreement(index) > LARGEST_DISAGREEMENT)
            probe->seen->position.reset(), dropped = true;
    }
    return dropped ? FitWarp(probes, {}) : warp;
}

Evidence Weigh(std::vector<Probe>& probes, const FramePyramid& frame, const PageWarp& warp)
{
    // How strong print looks in this frame, compared with the page's own picture and by itself.
    std::vector<float> gains, contrasts;
    for (const Probe& probe : probes) {
        if (probe.Matches()) {
            gains.push_back(probe.seen->look.contrast / probe.tile->look.contrast);
            contrasts.push_back(probe.seen->look.contrast);
        }
    }
    const auto median = [](std::vector<float>& values) {
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return values[values.size() / 2];
    };
    const float gain = median(gains), typical = median(contrasts);

    Evidence evidence;
    for (Probe& probe : probes) {
        if (probe.attempts == 0)
            probe.seen = probe.tile->Compare(frame, warp.Around(probe.tile->centre));
        if (!probe.seen)
            continue;
        if (probe.Matches())
            ++evidence.matching, evidence.likeness += probe.seen->likeness;
        else if (!probe.tile->distinct)
            evidence.added += probe.seen->look.contrast > 2 * gain * probe.tile->look.contrast + 0.6f * typical;
        else if (probe.seen->look.contrast < 0.5f * gain * probe.tile->look.contrast)
            ++evidence.hidden;
        else
            ++evidence.different;
    }
    evidence.likeness /= evidence.matching;
    return evidence;
}

} // namespace

float Evidence::Score() const
{
    return matching * likeness - 0.5f * (different + added) - 0.25f * hidden;
}

bool Evidence::LeavesNoDoubt() const
{
    return matching >= 15 * (different + added + hidden);
}

bool Evidence::ProvesPage() const
{
    return matching >= 8 && matching >= 1.5f * (different + 0.5f * added + 0.5f * hidden);
}

bool Evidence::SupportsPage() const
{
    return matching >= 5 && matching >= 0.7f * (different + 0.25f * added + 0.25f * hidden);
}

std::optional<Alignment> Align(std::shared_ptr<const PageTiles> page, std::shared_ptr<const FramePyramid> frame,
                               std::vector<Anchor> seeds)
{
    std::vector<Probe> probes;
    for (const Tile& tile : page->tiles)
        probes.push_back({&tile});

    // A seed is less exact than a located tile, so a tile that fails next to one gets another try.
    for (const Anchor& seed : seeds)
        NoteAnchor(probes, seed.page, STEP);
    std::optional warp = FitWarp(probes, TryTiles(probes, *frame, PageWarp(std::move(seeds)), 2 * STEP));
    for (const Anchor& anchor : AnchorsOf(probes))
        NoteAnchor(probes, anchor.page);

    // When no neighbours are left, the reach grows to cross bare paper or a hand.
    const float diagonal = float(std::hypot(page->size.width, page->size.height));
    for (float reach = STEP; warp && reach < diagonal;) {
        const auto matched = TryTiles(probes, *frame, *warp, reach);
        if (!matched.empty())
            warp = FitWarp(probes, matched);
        reach *= 1.5f;
        for (const Probe* probe : matched) {
            if (probe->Matches())
                NoteAnchor(probes, probe->tile->centre), reach = STEP;
        }
    }
    if (!warp)
        return {};

    const Evidence evidence = Weigh(probes, *frame, *warp);
    return Alignment{std::move(page), std::move(frame), std::move(*warp), evidence};
}

} // namespace Vision
