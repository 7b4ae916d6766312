#include "platform/vision/matching/Evidence.h"

#include "platform/vision/matching/HandCover.h"
#include "platform/vision/matching/Handwriting.h"
#include "platform/vision/matching/Median.h"
#include "platform/vision/matching/SheetBeyond.h"
#include "platform/vision/matching/SheetEdges.h"

#include <functional>
#include <map>
#include <set>

namespace Vision {

namespace {

constexpr float MOST_FORESHORTENING = 6;
/// A phone held over a sheet keeps its lens some centimetres from the nearest corner, and a sheet is some 36 cm from
/// corner to corner: its far corner is at most about ten times as far away.
constexpr float MOST_DEPTH_RATIO = 10;
/// Where a page curls this steeply, the warp may miss where its print is even beside a match. A page to be proven is
/// not excused so once the curl is more than a few places of it: a plane that fits two fragments of another page,
/// lying farther apart or closer than on it, strains the page all over, and the other page's print beside them would
/// pass for a curl, while a page in view bends steeply in a few places at most.
constexpr float STEEP_CURL = 0.2f;
constexpr float MOST_STEEPLY_CURLED_MATCHES = 0.1f;
constexpr float OVEREXPOSED = Tile::Look::BLACK_LEVEL + 242;
constexpr float FADED = 0.5f;
/// Paper lit this much more than the page's elsewhere is in a light that the rest of the page is not in.
constexpr float GLARE = 1.1f;
/// Blur and curl lower the likeness of the page's own print; they do not take it away.
constexpr float UNRELATED_LIKENESS = 0.15f;
/// A line of text across a column or more: a pupil's note rarely spans this many tiles.
constexpr int FEWEST_TILES_OF_A_LINE = 5;
/// Where the warp misses a curl or a fold, the page's own print is seen out of place a few tiles at a time, those
/// farthest from the matches; a block of this many tiles of other print, none of which matches, is a paragraph that
/// the page does not have.
constexpr size_t FEWEST_TILES_OF_A_PARAGRAPH = 16;
/// A pupil may write a word beside a line or two; another page's lines run on beside every line.
constexpr int FEWEST_RUN_ON_LINES = 3;

/// How the page's print comes out in this frame, going by some of the matching tiles.
struct Appearance {
    /// Both relative to the page's own picture.
    float brightness;
    float gain;
    float contrast;
    float likeness;
    /// The paper's own brightness, relative to the page's picture.
    float paper;
    /// How deep the darkest print is, relative to the page's picture.
    float ink;
};

template <typename Measure>
float Median(const std::vector<const Probe*>& probes, Measure measure)
{
    std::vector<float> values;
    for (const Probe* probe : probes)
        values.push_back(measure(probe->tile->look, *probe->seen));
    return Vision::Median(std::move(values));
}

Appearance AppearanceOf(const std::vector<const Probe*>& matches)
{
    return {Median(matches, [](auto& printed, auto& seen) { return seen.look.brightness / printed.brightness; }),
            Median(matches, [](auto& printed, auto& seen) { return seen.look.contrast / printed.contrast; }),
            Median(matches, [](auto&, auto& seen) { return seen.look.contrast; }),
            Median(matches, [](auto&, auto& seen) { return seen.likeness; }),
            Median(matches, [](auto& printed, auto& seen) { return seen.look.paper / printed.paper; }),
            Median(matches, [](auto& printed, auto& seen) { return seen.look.ink / std::max(printed.ink, 1e-3f); })};
}

std::vector<const Probe*> Beside(const Probe& probe, const std::vector<const Probe*>& matches)
{
    std::vector<const Probe*> beside;
    std::ranges::copy_if(matches, std::back_inserter(beside), [&](const Probe* match) {
        const cv::Point2f offset = match->tile->centre - probe.tile->centre;
        return std::abs(offset.x) <= Tile::SIDE && std::abs(offset.y) <= Tile::SIDE;
    });
    return beside;
}

/// Whether matching tiles lie along the probe's row on both sides of it and along its column above and below it: the
/// warp holds the page all round, and cannot have lost it there as it loses a sheet that bends away past its matches.
bool AmongMatches(const Probe& probe, const std::vector<const Probe*>& matches)
{
    bool left = false, right = false, above = false, below = false;
    for (const Probe* match : matches) {
        const cv::Point2f offset = match->tile->centre - probe.tile->centre;
        if (std::abs(offset.y) < Tile::SIDE / 2)
            (offset.x < 0 ? left : right) = true;
        if (std::abs(offset.x) < Tile::SIDE / 2)
            (offset.y < 0 ? above : below) = true;
    }
    return left && right && above && below;
}

/// Whether something else than evenly lit paper is there.
bool IsCovered(const Probe& probe, const Appearance& page, const std::vector<const Probe*>& beside)
{
    const Tile::Look &printed = probe.tile->look, &seen = probe.seen->look;
    const float brightness = seen.brightness / printed.brightness, paper = seen.paper / printed.paper;
    // Glare lifts the print around what it washes out to less than half the depth it has elsewhere. A frame that is
    // merely bright turns the paper white and lifts the print a little where the light is stronger, but it does not
    // erase it: where print is gone beside print that is as deep as that, it is not on this page. Print beside that is
    // only sparser than the page's, as where another page has a line less, keeps its depth. Glare with a sharp rim
    // lifts little beside it, but where the paper elsewhere is not white, its own paper is far lighter than the page's.
    const bool glare = paper > GLARE * page.paper;
    const bool washedOut = seen.brightness > OVEREXPOSED && probe.tile->distinct
                           && seen.contrast < 0.5f * page.gain * printed.contrast
                           && (beside.empty() || glare || AppearanceOf(beside).ink < FADED * page.ink);
    // A shadow or a hand changes how light the paper is beside the print; print that is not there leaves it as it is.
    return washedOut || seen.unevenness > printed.unevenness + 0.12f || brightness < 0.75f * page.brightness
           || (!beside.empty() && std::abs(paper / AppearanceOf(beside).paper - 1) > 0.1f);
}

/// The outline in the frame of the page's tiles that `keep` holds, or of the whole page, `margin` pixels of the page
/// wider all round, as the plane that fits it best puts it.
std::vector<cv::Point2f> Outline(const std::vector<Probe>& probes, const PageWarp& warp,
                                 const std::function<bool(const Probe&)>& keep = {}, float margin = 0)
{
    std::optional<cv::Rect2f> kept;
    constexpr float side = Tile::SIDE;
    for (const Probe& probe : probes) {
        if (keep && !keep(probe))
            continue;
        const cv::Rect2f tile(probe.tile->centre - cv::Point2f(side, side) / 2, cv::Size2f(side, side));
        kept = kept ? *kept | tile : tile;
    }
    cv::Rect2f tiles = kept.value_or(cv::Rect2f(probes.front().tile->centre, cv::Size2f()));
    tiles -= cv::Point2f(margin, margin);
    tiles += cv::Size2f(2 * margin, 2 * margin);
    return {warp.OnPlane(tiles.tl()), warp.OnPlane({tiles.br().x, tiles.y}), warp.OnPlane(tiles.br()),
            warp.OnPlane({tiles.x, tiles.br().y})};
}

/// How many times longer than its opposite edge the longest edge of the outline is. A sheet held up to a camera is
/// seen at most some four times smaller at its far end than at its near one, as far as the camera sees it: held close
/// and steeply, its near end lies below the lens, far out of the picture.
float Foreshortening(const std::vector<cv::Point2f>& outline)
{
    const auto length = [&](size_t edge) { return cv::norm(outline[(edge + 1) % 4] - outline[edge]); };
    float most = 1;
    for (size_t edge = 0; edge < 4; ++edge)
        most = std::max(most, float(length(edge) / std::max(length(edge ^ 2), 1e-3)));
    return most;
}

/// How many times farther from the camera the farthest corner of the outline is than the nearest, were it a
/// rectangle. Its diagonals halve each other, and where the camera sees them cross divides each in the ratio of its
/// ends' distances. Infinite where the outline is no view of a sheet in front of the camera.
float DepthRatio(const std::vector<cv::Point2f>& outline)
{
    const cv::Point2f diagonal = outline[2] - outline[0], otherDiagonal = outline[3] - outline[1];
    const cv::Point2f between = outline[1] - outline[0];
    const float crossing = diagonal.cross(otherDiagonal);
    if (std::abs(crossing) < 1e-6f)
        return std::numeric_limits<float>::infinity();
    // Where they cross, as shares of each diagonal from its first corner.
    const float along = between.cross(otherDiagonal) / crossing, alongOther = between.cross(diagonal) / crossing;
    if (!(along > 0 && along < 1 && alongOther > 0 && alongOther < 1))
        return std::numeric_limits<float>::infinity();
    // With the first corner at depth 1, the opposite one follows from the first diagonal; the midpoint that both
    // diagonals share relates the other two to them.
    const float opposite = along / (1 - along), otherRatio = alongOther / (1 - alongOther);
    const float next = (1 + opposite) / (1 + otherRatio);
    const std::array depths{1.f, next, opposite, otherRatio * next};
    return std::ranges::max(depths) / std::ranges::min(depths);
}

/// A tile of bare paper on which the frame shows print; `explained` if it lies beside a match, where the page's place
/// is known.
struct PrintOnBlank {
    const Probe* probe;
    bool explained;
};

int RowOf(const Probe& probe)
{
    return int(std::lround(probe.tile->centre.y / Tile::SIDE));
}

/// The rows of tiles in which the print on bare paper lies in lines of text across the page: each shows print over
/// much of the page's width, between rows that do too. A pupil writes a few words on a line, and leaves lines free
/// between notes.
std::set<int> RowsOfText(const std::vector<PrintOnBlank>& printOnBlank)
{
    std::map<int, int> printedInRow;
    for (const PrintOnBlank& print : printOnBlank)
        ++printedInRow[RowOf(*print.probe)];
    const auto isLine = [&](int row) {
        const auto found = printedInRow.find(row);
        return found != printedInRow.end() && found->second >= FEWEST_TILES_OF_A_LINE;
    };
    std::set<int> rows;
    for (const auto& [row, printed] : printedInRow) {
        if (isLine(row) && isLine(row + 1) && isLine(row + 2))
            rows.insert({row, row + 1, row + 2});
    }
    return rows;
}

using Cell = std::pair<int, int>;

Cell CellOf(const Probe& probe)
{
    return {int(probe.tile->centre.x / Tile::SIDE), int(probe.tile->centre.y / Tile::SIDE)};
}

bool Borders(Cell cell, const std::set<Cell>& cells)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx || dy) && cells.contains({cell.first + dx, cell.second + dy}))
                return true;
    return false;
}

/// The blocks of neighbours, side by side or corner to corner, that the tiles make.
std::vector<std::vector<const Probe*>> Blocks(const std::vector<const Probe*>& tiles)
{
    std::map<Cell, const Probe*> at;
    for (const Probe* tile : tiles)
        at[CellOf(*tile)] = tile;
    std::vector<std::vector<const Probe*>> blocks;
    while (!at.empty()) {
        std::vector<const Probe*> members{at.begin()->second};
        at.erase(at.begin());
        for (size_t next = 0; next < members.size(); ++next) {
            const auto [x, y] = CellOf(*members[next]);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (const auto neighbour = at.find({x + dx, y + dy}); neighbour != at.end())
                        members.push_back(neighbour->second), at.erase(neighbour);
                }
            }
        }
        blocks.push_back(std::move(members));
    }
    return blocks;
}

/// Another page's paragraph keeps to where that page prints, as the page in view does. A sheet laid over the page,
/// an exercise book or a card, goes on over the bare paper beside the page's print: where more of the page's bare
/// tiles beside a block show print than not, the block is such a sheet.
bool LiesOver(const std::vector<const Probe*>& block, const std::vector<Probe>& probes,
              const std::vector<PrintOnBlank>& printOnBlank)
{
    std::set<Cell> cells, printed;
    for (const Probe* probe : block)
        cells.insert(CellOf(*probe));
    for (const PrintOnBlank& print : printOnBlank)
        printed.insert(CellOf(*print.probe));
    int bare = 0, withPrint = 0;
    for (const Probe& probe : probes)
        if (probe.seen && !probe.tile->distinct && Borders(CellOf(probe), cells))
            ++(printed.contains(CellOf(probe)) ? withPrint : bare);
    return withPrint > bare;
}

std::set<int> RowsOf(const std::vector<PrintOnBlank>& printOnBlank)
{
    std::set<int> rows;
    for (const PrintOnBlank& print : printOnBlank)
        rows.insert(RowOf(*print.probe));
    return rows;
}

/// Another page's lines that run on past the ends of the page's own into paper that it leaves bare: blocks of print
/// there that start right beside print of the page's that matches, in rows of its own lines, reach further out, and
/// repeat themselves at the pitch of the page's type. A sheet laid over the page hides the print that its own lines
/// start beside. A pupil's word beside a line is in a hand of its own, and the page's own print,
/// seen out of place where the warp misses a curl, stays beside where it belongs. A figure among such lines darkens
/// the paper unevenly, as a shadow would, but where its detail is as strong as print, it is that page's too.
std::set<const Probe*> RunOnLines(const std::vector<PrintOnBlank>& printOnBlank,
                                  const std::vector<const Probe*>& coveredBlank, const std::vector<Probe>& probes,
                                  const Appearance& page, const std::function<const Handwriting&()>& handwriting)
{
    std::set<Cell> ownPrint;
    for (const Probe& probe : probes)
        if (probe.Matches())
            ownPrint.insert(CellOf(probe));
    const auto endsALine = [&](const Probe* probe) {
        const auto [x, y] = CellOf(*probe);
        return ownPrint.contains({x - 1, y}) || ownPrint.contains({x + 1, y});
    };
    const auto besideOwnPrint = [&](const Probe* probe) { return Borders(CellOf(*probe), ownPrint); };

    std::vector<const Probe*> print;
    std::ranges::transform(printOnBlank, std::back_inserter(print), &PrintOnBlank::probe);
    std::set<const Probe*> lines;
    int lineEnds = 0;
    for (const auto& block : Blocks(print)) {
        const int ends = int(std::ranges::count_if(block, endsALine));
        if (ends > 0 && !std::ranges::all_of(block, besideOwnPrint) && handwriting().IsTypeset(block))
            lines.insert(block.begin(), block.end()), lineEnds += ends;
    }
    if (lineEnds < FEWEST_RUN_ON_LINES)
        return {};

    std::ranges::copy_if(coveredBlank, std::back_inserter(print),
                         [&](const Probe* probe) { return probe->seen->look.contrast >= page.contrast; });
    std::set<const Probe*> runOn;
    for (const auto& block : Blocks(print))
        if (std::ranges::any_of(block, [&](const Probe* probe) { return lines.contains(probe); }))
            runOn.insert(block.begin(), block.end());
    return runOn;
}

/// The rows of tiles in which the print on bare paper is a pupil's hand.
std::set<int> RowsInHand(const std::vector<PrintOnBlank>& printOnBlank, const std::vector<const Probe*>& matches,
                         const PageWarp& warp, const FramePyramid& frame)
{
    std::map<int, std::vector<const Probe*>> rows;
    for (const PrintOnBlank& print : printOnBlank)
        rows[RowOf(*print.probe)].push_back(print.probe);
    return Handwriting(matches, warp, frame).RowsInHand(rows);
}

/// What a pale hand over the page hides: a tile whose print seems gone where it covers the centre, and one whose print
/// matches nothing where it covers a third or more, since fingers narrower than a tile leave print beside them.
/// Skin reaches in from beyond the sheet only a tile beyond the page's tiles. They leave a margin of up to half a tile
/// along the sheet's edges, where a box printed up to the edge runs off the picture with the sheet; the rest of the
/// tile is room for the plane's error.
class Hand {
public:
    Hand(const std::vector<const Probe*>& matches, const std::vector<Probe>& probes, const PageWarp& warp,
         const FramePyramid& frame)
        : _warp(warp), _cover(frame, PaperIn(matches), Outline(probes, warp, {}, Tile::SIDE))
    {}

    bool HidesBare(const Probe& probe) const
    {
        const cv::Matx23f around = _warp.Around(probe.tile->centre);
        return _cover.Covers({around(0, 2), around(1, 2)});
    }

    bool HidesDifferent(const Probe& probe) const
    {
        return _cover.Share(_warp.Around(probe.tile->centre), Tile::SIDE) >= 1 / 3.f;
    }

private:
    static std::vector<cv::Point2f> PaperIn(const std::vector<const Probe*>& matches)
    {
        std::vector<cv::Point2f> paper;
        std::ranges::transform(matches, std::back_inserter(paper),
                               [](const Probe* match) { return *match->seen->position; });
        return paper;
    }

    const PageWarp& _warp;
    HandCover _cover;
};

} // namespace

Evidence Evidence::Weigh(const std::vector<Probe>& probes, const PageWarp& warp, const FramePyramid& frame,
                         Purpose purpose)
{
    std::vector<const Probe*> matches;
    for (const Probe& probe : probes)
        if (probe.Matches())
            matches.push_back(&probe);
    const Appearance page = AppearanceOf(matches);

    Evidence evidence{.matching = int(matches.size()),
                      .edgesOffSheet = EdgesOffSheet(probes, page.brightness, warp, frame),
                      .foreshortening = Foreshortening(
                          Outline(probes, warp, [](const Probe& probe) { return probe.seen.has_value(); })),
                      .depthRatio = DepthRatio(Outline(probes, warp)),
                      .sharpness = page.gain};
    std::vector<const Probe*> bare, differing, otherPrint, coveredBlank;
    std::vector<PrintOnBlank> printOnBlank;
    std::optional<bool> curlExcuses;
    const auto curlsExcuse = [&] {
        if (purpose == Purpose::Support)
            return true;
        if (!curlExcuses) {
            const auto curled = std::ranges::count_if(
                matches, [&](const Probe* match) { return warp.Strain(match->tile->centre) > STEEP_CURL; });
            curlExcuses = float(curled) <= MOST_STEEPLY_CURLED_MATCHES * float(matches.size());
        }
        return *curlExcuses;
    };
    for (const Probe& probe : probes) {
        if (!probe.seen)
            continue;
        const float expected = page.gain * probe.tile->look.contrast, contrast = probe.seen->look.contrast;
        const bool asExpected = probe.tile->distinct ? probe.Matches() && probe.seen->likeness > page.likeness - 0.15f
                                                     : contrast < 2 * expected + 0.5f * page.contrast;
        if (asExpected)
            continue;

        const auto beside = Beside(probe, matches);
        const bool ownPrintIsThere = !probe.tile->distinct || probe.seen->likeness * contrast > 0.85f * expected;
        const bool explained = !beside.empty() && (!curlsExcuse() || warp.Strain(probe.tile->centre) <= STEEP_CURL);
        if (IsCovered(probe, page, beside)) {
            evidence.covered += !probe.Matches();
            if (!probe.tile->distinct)
                coveredBlank.push_back(&probe);
        } else if (!probe.tile->distinct)
            printOnBlank.push_back({&probe, explained});
        else if (!explained && !probe.Matches() && !ownPrintIsThere && contrast >= 0.5f * expected)
            otherPrint.push_back(&probe); // Print as strong as the page's, not blurred or covered.
        else if (!explained)
            evidence.unexplained += !probe.Matches();
        else if (probe.Matches())
            evidence.poor += !ownPrintIsThere;
        else if (ownPrintIsThere)
            ++evidence.added;
        else if (contrast < 0.4f * expected)
            bare.push_back(&probe);
        else
            differing.push_back(&probe);
    }
    for (const auto& block : Blocks(otherPrint)) {
        // A sheet laid over the page hides its print as a hand does: what the sheet prints says nothing of the page.
        const bool large = block.size() >= FEWEST_TILES_OF_A_PARAGRAPH;
        if (large && LiesOver(block, probes, printOnBlank))
            evidence.covered += int(block.size());
        else
            (large ? evidence.otherText : evidence.unexplained) += int(block.size());
    }

    std::optional<Hand> hand;
    const auto handOver = [&]() -> const Hand& { return hand ? *hand : hand.emplace(matches, probes, warp, frame); };
    for (const Probe* probe : bare) {
        const bool hidden = handOver().HidesBare(*probe);
        ++(hidden ? evidence.covered : evidence.missing);
        evidence.refuting += !hidden && AmongMatches(*probe, matches);
    }

    // Lines of type across bare paper are another page's print; a pupil's writing hides the paper as a hand does.
    const std::set<int> rowsOfText = RowsOfText(printOnBlank);
    const auto withPrint = [&](const std::set<int>& rowsInHand) {
        Evidence counts = evidence;
        for (const auto& [probe, explained] : printOnBlank) {
            if (rowsInHand.contains(RowOf(*probe)))
                ++counts.covered;
            else if (rowsOfText.contains(RowOf(*probe)))
                ++counts.strayText;
            else
                ++(explained ? counts.added : counts.unexplained);
        }
        return counts;
    };
    const auto counted = [&](Evidence counts, const auto& hidden) {
        for (const Probe* probe : differing) {
            if (hidden(*probe))
                ++counts.covered;
            else {
                const bool crisp = probe->seen->look.contrast >= page.gain * probe->tile->look.contrast;
                ++counts.different, counts.unrelated += probe->seen->likeness < UNRELATED_LIKENESS,
                    counts.crisp += crisp, counts.refuting += crisp && AmongMatches(*probe, matches);
            }
        }
        return counts;
    };

    // Looking for fingers and for a pupil's hand costs time, so it is done only where they decide whether the page is
    // proven.
    const auto weighed = [&] {
        const auto everywhere = [](const Probe&) { return true; };
        const Evidence asSeen = counted(withPrint({}), [](const Probe&) { return false; });
        if (asSeen.ProvesPage() || !counted(withPrint(RowsOf(printOnBlank)), everywhere).ProvesPage())
            return asSeen;
        const Evidence inHand = withPrint(RowsInHand(printOnBlank, matches, warp, frame));
        if (!counted(inHand, everywhere).ProvesPage())
            return asSeen;
        return counted(inHand, [&](const Probe& probe) { return handOver().HidesDifferent(probe); });
    };
    // Only a page that would be proven is looked past.
    Evidence judged = weighed();
    // Whether print on bare paper is type costs time too, so it is asked only of a page that would be proven.
    if (judged.ProvesPage()) {
        std::optional<Handwriting> handwriting;
        const auto runOn = RunOnLines(printOnBlank, coveredBlank, probes, page, [&]() -> const Handwriting& {
            return handwriting ? *handwriting : handwriting.emplace(matches, warp, frame);
        });
        if (!runOn.empty()) {
            evidence.strayText += int(runOn.size());
            evidence.covered -=
                int(std::ranges::count_if(coveredBlank, [&](auto probe) { return runOn.contains(probe); }));
            std::erase_if(printOnBlank, [&](const PrintOnBlank& print) { return runOn.contains(print.probe); });
            judged = weighed();
        }
    }
    // The desk and the sheet past the page's edges are looked at only for a page that would be proven.
    if (purpose == Purpose::Support) {
        judged.weighedForProof = false;
        return judged;
    }
    if (judged.ProvesPage())
        judged.edgesOffSheet = EdgesOnDesk(probes, page.brightness, warp, frame);
    if (judged.ProvesPage()) {
        const SheetLook sheet{Median(matches, [](auto&, auto& seen) { return seen.look.paper; }),
                              Median(matches, [](auto&, auto& seen) { return seen.look.ink; })};
        judged.edgesWithinSheet = EdgesWithinSheet(probes, sheet, warp, frame);
    }
    return judged;
}

float Evidence::Score() const
{
    // Bare, well-lit paper where print should be is the one thing that neither blur nor curl nor a pupil can cause.
    return matching - 10.f * missing - 3.f * (different + strayText + otherText) - 2.5f * poor - 1.f * added
           - 0.4f * unexplained - 0.1f * covered;
}

bool Evidence::LeavesNoDoubt() const
{
    return Score() >= 0.8f * matching;
}

bool Evidence::ProvesPage() const
{
    // A neighbouring page of the same book shares many paragraphs, but not what lies between them. Once a page is
    // known, such tiles are as likely glare or a moving hand, and count only as different.
    // Nor can a page be proven that the sheet in view does not fit or goes on past, nor one laid out as no sheet
    // before a camera lies: that is the plane of a fragment that it shares with another page, fitted where the rest is
    // out of view.
    return weighedForProof && edgesOffSheet == 0 && edgesWithinSheet == 0 && foreshortening <= MOST_FORESHORTENING
           && depthRatio <= MOST_DEPTH_RATIO && Score() - 3.f * unrelated >= SCORE_OF_PROOF;
}

bool Evidence::SupportsPage() const
{
    return matching >= 5 && matching >= 0.7f * (missing + different + otherText) + 0.4f * unexplained + 0.1f * covered;
}

} // namespace Vision
