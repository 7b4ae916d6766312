#include "platform/vision/matching/ScaledAlignment.h"

namespace Vision {

namespace {

/// Seen smaller than this, a page's fine tiles are blurred beyond recognition.
constexpr float SMALLEST_FINE_MAGNIFICATION = 0.65f;
/// A frame whose print is blurred shows its fine details at about half the strength of the page's picture or less; a
/// sharp one at four fifths or more.
constexpr float SHARP = 0.7f;
/// A sheet curled or bent up shows its own print out of place a tile or two at a time.
constexpr int FEWEST_REFUTING_TILES = 4;

AlignmentAttempt AlignCoarsely(PagePicture& page, std::shared_ptr<const FramePyramid> frame, std::vector<Anchors> seeds)
{
    std::shared_ptr coarse = page.Coarse();
    // Resizing keeps the outer edges of the pixels where they were.
    const float x = float(coarse->size.width) / float(page.Size().width);
    const float y = float(coarse->size.height) / float(page.Size().height);
    for (Anchors& group : seeds) {
        for (Anchor& seed : group)
            seed.page = {(seed.page.x + 0.5f) * x - 0.5f, (seed.page.y + 0.5f) * y - 0.5f};
    }
    return AlignUnlessHopeless(std::move(coarse), std::move(frame), seeds);
}

float WeighedScore(const std::optional<Alignment>& alignment)
{
    return alignment ? alignment->evidence.Score() * alignment->page->TileArea() : -FLT_MAX;
}

float MatchingArea(const Alignment& alignment)
{
    return float(alignment.evidence.matching) * alignment.page->TileArea();
}

/// Whether the fine tiles saw, sharply, that the page is not the one in view. Coarse tiles blur a digit or a letter
/// into a few pixels, and with it the few that tell pages apart whose lines recur with other numbers or words. Where
/// the frame is as sharp as the page's picture and the fine tiles matched much of what the coarse ones match, print as
/// strong as the page's own that is unlike it, or bare paper where it prints, is no blur. Fine tiles that matched far
/// less lost the page where it curls away or blurs, and what they saw past that says little. So does what they see at
/// the rim of their matches, where a sheet bent up loses its fine tiles and shows its own print out of place as
/// sharply: one such tile at least must lie among matches all round.
bool Refutes(const Alignment& fine, const Alignment& coarse)
{
    const Evidence& seen = fine.evidence;
    return seen.sharpness >= SHARP && MatchingArea(fine) >= MatchingArea(coarse) / 2
           && seen.crisp + seen.missing >= FEWEST_REFUTING_TILES && seen.refuting > 0;
}

} // namespace

std::optional<Alignment> AlignPicture(PagePicture& page, std::shared_ptr<const FramePyramid> frame,
                                      const std::vector<Anchors>& seeds)
{
    const cv::Matx23f around = PageWarp(seeds.front()).Around(seeds.front().front().page);
    if (Magnification(around) < SMALLEST_FINE_MAGNIFICATION)
        return AlignCoarsely(page, std::move(frame), seeds).alignment;

    auto [fine, givenUp] = AlignUnlessHopeless(page.Fine(), frame, seeds);
    if ((!fine && !givenUp) || (fine && fine->evidence.ProvesPage()))
        return fine;
    // Fine print that a blur has made unlike the page's may still match in coarse tiles.
    std::optional coarse = AlignCoarsely(page, std::move(frame), seeds).alignment;
    if (coarse && coarse->evidence.ProvesPage())
        return fine && Refutes(*fine, *coarse) ? fine : coarse;
    if (!fine)
        return {};
    // Where the fine tiles see another page's paragraph, coarse ones that prove nothing blur it away, and with it how
    // much of the paper this page does match: as a rival, it is the fine alignment that tells a fragment.
    if (WeighedScore(coarse) > WeighedScore(fine) && fine->evidence.otherText == 0)
        return coarse;
    return fine;
}

} // namespace Vision
