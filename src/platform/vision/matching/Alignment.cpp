#include "platform/vision/matching/Alignment.h"

#include "platform/vision/matching/Median.h"

namespace Vision {

namespace {

constexpr size_t FEWEST_ANCHORS = 3;
constexpr int ATTEMPTS_PER_TILE = 5;
constexpr float STEP = 1.5f * Tile::SIDE;
constexpr int WIDE_ATTEMPTS_PER_TILE = 2;
constexpr float WIDEST_GAP = 200;
constexpr float WIDE_LIKENESS = 0.7f;
constexpr float UNMISTAKABLE_LIKENESS = 0.72f;
constexpr float SETTLED_LIKENESS = 0.8f;
/// A search gives a page up once this many of its tiles show print unlike their own, and fewer than `LIKE_PER_UNLIKE`
/// as many match. The page in view matches at least as many as it fails even under a hand or a sheet, where the print
/// of its tiles is hidden rather than unlike.
constexpr int FEWEST_UNLIKE = 24;
constexpr float LIKE_PER_UNLIKE = 0.4f;
/// A tile shows print where its details are at least this share as strong as the page's own there.
constexpr float SHOWS_PRINT = 0.5f;
/// Paper lit less than this share of the page's elsewhere lies in a shadow or under something.
constexpr float DARKENED = 0.75f;

/// How far apart two ideas of a tile's place put its corners, in pixels of the page.
float Difference(const cv::Matx23f& a, const cv::Matx23f& b)
{
    constexpr float half = Tile::SIDE / 2.f;
    return float(cv::norm((a - b) * cv::Matx33f::diag({half, half, 1}))) / std::abs(Magnification(a));
}

void NoteAnchor(std::vector<Probe>& probes, cv::Point2f anchor)
{
    for (Probe& probe : probes) {
        const cv::Point2f offset = probe.tile->centre - anchor;
        probe.distance = std::min(probe.distance, std::sqrt(offset.dot(offset)));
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

/// Answers whether the tile matches, now or better than before.
bool Try(Probe& probe, const FramePyramid& frame, const cv::Matx23f& expected)
{
    Probe attempt{probe.tile, probe.tile->Compare(frame, expected, Tile::Search::Close)};

    // Across a fold or a gap the guess may be far off. More places mean more chance matches, so the bar is higher.
    if (attempt.seen && !attempt.Matches() && probe.attempts < WIDE_ATTEMPTS_PER_TILE && probe.distance < WIDEST_GAP) {
        const std::optional further = probe.tile->Compare(frame, expected, Tile::Search::Wide);
        if (further->position && further->likeness >= WIDE_LIKENESS)
            attempt.seen = further;
    }

    probe.expected = expected;
    ++probe.attempts;
    if (probe.Matches() && !(attempt.Matches() && attempt.seen->likeness > probe.seen->likeness))
        return false;
    probe.seen = attempt.seen;
    return probe.Matches();
}

/// Tries the tiles within reach of an anchor, and returns those that matched. A tile that has failed or matches
/// poorly is tried again when its neighbours have since taught the warp something new; not before the warp has
/// `changed` since the last call, when none of them can have moved. Tiles are cut as the reach comes to them: a page
/// that is given up on never needs most of them.
std::vector<Probe*> TryTiles(std::vector<Probe>& probes, const PageTiles& page, const FramePyramid& frame,
                             const PageWarp& warp, float reach, bool changed)
{
    std::vector<Probe*> wanted;
    std::vector<const Tile*> tiles;
    for (Probe& probe : probes) {
        const bool settled =
            probe.attempts == ATTEMPTS_PER_TILE || (probe.Matches() && probe.seen->likeness > SETTLED_LIKENESS);
        const bool unmoved = probe.attempts > 0 && !changed;
        if (!settled && !unmoved && probe.distance <= (probe.attempts == 0 ? reach : STEP))
            wanted.push_back(&probe), tiles.push_back(probe.tile);
    }
    page.Cut(tiles);

    std::vector<Probe*> matched;
    for (Probe* probe : wanted) {
        if (!probe->tile->distinct)
            continue;
        const cv::Matx23f expected = warp.Around(probe->tile->centre);
        if ((probe->attempts == 0 || Difference(expected, probe->expected) > 1) && Try(*probe, frame, expected))
            matched.push_back(probe);
    }
    return matched;
}

/// Tries the tiles under a group of seeds, by the seeds' own idea of how the page lies there.
std::vector<Probe*> Sow(std::vector<Probe>& probes, const PageTiles& page, const FramePyramid& frame,
                        const Anchors& seeds, Tile::Search search)
{
    std::vector<Probe*> sown;
    std::vector<const Tile*> tiles;
    for (Probe& probe : probes) {
        const auto isNear = [&](const Anchor& seed) {
            const cv::Point2f offset = seed.page - probe.tile->centre;
            return offset.dot(offset) < Tile::SIDE * Tile::SIDE;
        };
        if (!probe.Matches() && std::ranges::any_of(seeds, isNear))
            sown.push_back(&probe), tiles.push_back(probe.tile);
    }
    page.Cut(tiles);

    const PageWarp warp(seeds);
    std::vector<Probe*> matched;
    for (Probe* probe : sown) {
        if (!probe->tile->distinct)
            continue;
        probe->seen = probe->tile->Compare(frame, warp.Around(probe->tile->centre), search);
        if (probe->Matches())
            matched.push_back(probe);
    }
    return matched;
}

/// Whether one sheet of paper could bend that far. A paragraph that another page has somewhere else fails this.
bool IsOnSheet(const PageWarp& warp, const Anchor& seed)
{
    const auto way = [&](const Anchor& anchor) { return cv::norm(anchor.page - seed.page); };
    const cv::Matx23f expected = warp.Around(seed.page);
    const double miss = cv::norm(seed.frame - cv::Point2f(expected(0, 2), expected(1, 2))) / Magnification(expected);
    return miss < 4 + 0.35f * way(std::ranges::min(warp.AllAnchors(), {}, way));
}

/// How far from where its neighbours put it a match may be, in pixels of the page.
float Leeway(const Probe& probe)
{
    const bool unmistakable = probe.seen->likeness > UNMISTAKABLE_LIKENESS;
    return 3.f + (unmistakable ? 0.2f * std::clamp(probe.distance, STEP, WIDEST_GAP) : 0);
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
        if (anchors.size() > 2 * FEWEST_ANCHORS && warp.Disagreement(index) > Leeway(*probe))
            probe->seen->position.reset(), dropped = true;
    }
    return dropped ? FitWarp(probes, {}) : warp;
}

/// Whether the tiles tried so far show far more print unlike the page's than like it. Where the frame is much darker
/// than the page's paper elsewhere, under a shadow or a dark cover, the print is hidden rather than unlike: on a dark
/// surface, noise is as strong for its brightness as print.
bool IsHopeless(const std::vector<Probe>& probes)
{
    std::vector<float> lighting;
    std::vector<const Probe*> strong;
    for (const Probe& probe : probes) {
        if (probe.Matches())
            lighting.push_back(probe.seen->look.brightness / probe.tile->look.brightness);
        else if (probe.attempts > 0 && probe.seen
                 && probe.seen->look.contrast >= SHOWS_PRINT * probe.tile->look.contrast)
            strong.push_back(&probe);
    }
    const float matching = float(lighting.size());
    if (strong.size() < FEWEST_UNLIKE || matching >= LIKE_PER_UNLIKE * float(strong.size()))
        return false;
    const float light = lighting.empty() ? 0 : Median(std::move(lighting));
    const auto unlike = std::ranges::count_if(strong, [&](const Probe* probe) {
        return probe->seen->look.brightness >= DARKENED * light * probe->tile->look.brightness;
    });
    return unlike >= FEWEST_UNLIKE && matching < LIKE_PER_UNLIKE * float(unlike);
}

AlignmentAttempt AlignTiles(std::shared_ptr<const PageTiles> page, std::shared_ptr<const FramePyramid> frame,
                            const std::vector<Anchors>& seeds, Tile::Search sowing, bool hasty,
                            Evidence::Purpose purpose)
{
    std::vector<Probe> probes;
    probes.reserve(page->Placed().size());
    for (const Tile& tile : page->Placed())
        probes.push_back({&tile});

    std::optional<PageWarp> warp;
    for (const Anchors& group : seeds) {
        if (!warp || IsOnSheet(*warp, group.front()))
            warp = FitWarp(probes, Sow(probes, *page, *frame, group, sowing));
    }
    if (!warp)
        return {};
    for (const Anchor& anchor : AnchorsOf(probes))
        NoteAnchor(probes, anchor.page);

    // Once the seeds have led to a warp, the reach grows until it spans the page. When no neighbours are left, it grows
    // to cross bare paper or a hand.
    const float diagonal = float(std::hypot(page->size.width, page->size.height));
    bool changed = true;
    for (float reach = STEP; warp && reach < diagonal;) {
        const auto matched = TryTiles(probes, *page, *frame, *warp, reach, changed);
        changed = !matched.empty();
        if (!matched.empty())
            warp = FitWarp(probes, matched);
        if (hasty && IsHopeless(probes))
            return {.givenUp = true};
        reach *= 1.5f;
        for (const Probe* probe : matched) {
            if (probe->Matches())
                NoteAnchor(probes, probe->tile->centre), reach = STEP;
        }
    }
    if (!warp)
        return {};

    page->CutAll();
    for (Probe& probe : probes) {
        if (probe.attempts == 0 && !probe.Matches())
            probe.seen = probe.tile->Compare(*frame, warp->Around(probe.tile->centre), Tile::Search::Close);
    }
    const Evidence evidence = Evidence::Weigh(probes, *warp, *frame, purpose);
    return {Alignment{std::move(page), std::move(frame), std::move(*warp), evidence}};
}

} // namespace

std::optional<Alignment> Align(std::shared_ptr<const PageTiles> page, std::shared_ptr<const FramePyramid> frame,
                               const std::vector<Anchors>& seeds, Tile::Search sowing, Evidence::Purpose purpose)
{
    return AlignTiles(std::move(page), std::move(frame), seeds, sowing, false, purpose).alignment;
}

AlignmentAttempt AlignUnlessHopeless(std::shared_ptr<const PageTiles> page, std::shared_ptr<const FramePyramid> frame,
                                     const std::vector<Anchors>& seeds)
{
    return AlignTiles(std::move(page), std::move(frame), seeds, Tile::Search::Close, true, Evidence::Purpose::Proof);
}

} // namespace Vision
