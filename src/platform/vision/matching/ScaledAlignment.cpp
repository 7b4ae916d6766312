#include "platform/vision/matching/ScaledAlignment.h"

#include "platform/vision/matching/Pictures.h"

namespace Vision {

namespace {

/// Seen smaller than this, a page's fine tiles are blurred beyond recognition.
constexpr float SMALLEST_FINE_MAGNIFICATION = 0.65f;
constexpr float COARSE_SCALE = 0.5f;

std::optional<Alignment> AlignCoarsely(const cv::Mat& page, std::shared_ptr<const FramePyramid> frame,
                                       std::vector<Anchors> seeds)
{
    const cv::Mat coarse = Resized(page, COARSE_SCALE);
    // Resizing keeps the outer edges of the pixels where they were.
    const float x = float(coarse.cols) / float(page.cols), y = float(coarse.rows) / float(page.rows);
    for (Anchors& group : seeds) {
        for (Anchor& seed : group)
            seed.page = {(seed.page.x + 0.5f) * x - 0.5f, (seed.page.y + 0.5f) * y - 0.5f};
    }
    return Align(std::make_shared<PageTiles>(coarse, COARSE_SCALE), std::move(frame), seeds);
}

float WeighedScore(const std::optional<Alignment>& alignment)
{
    return alignment ? alignment->evidence.Score() * alignment->page->TileArea() : -FLT_MAX;
}

} // namespace

std::optional<Alignment> AlignPicture(const cv::Mat& page, std::shared_ptr<const FramePyramid> frame,
                                      const std::vector<Anchors>& seeds)
{
    const cv::Matx23f around = PageWarp(seeds.front()).Around(seeds.front().front().page);
    if (Magnification(around) < SMALLEST_FINE_MAGNIFICATION)
        return AlignCoarsely(page, std::move(frame), seeds);

    std::optional fine = Align(std::make_shared<PageTiles>(page), frame, seeds);
    if (!fine || fine->evidence.ProvesPage())
        return fine;
    std::optional coarse = AlignCoarsely(page, std::move(frame), seeds);
    if ((coarse && coarse->evidence.ProvesPage()) || WeighedScore(coarse) > WeighedScore(fine))
        return coarse;
    return fine;
}

} // namespace Vision
