#include "platform/vision/matching/ScaledAlignment.h"

namespace Vision {

namespace {

/// Seen smaller than this, a page's fine tiles are blurred beyond recognition.
constexpr float SMALLEST_FINE_MAGNIFICATION = 0.65f;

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
        return coarse;
    if (!fine)
        return {};
    // Where the fine tiles see another page's paragraph, coarse ones that prove nothing blur it away, and with it how
    // much of the paper this page does match: as a rival, it is the fine alignment that tells a fragment.
    if (WeighedScore(coarse) > WeighedScore(fine) && fine->evidence.otherText == 0)
        return coarse;
    return fine;
}

} // namespace Vision
