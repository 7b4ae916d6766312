#include "platform/vision/recognition/PageFinder.h"

#include "platform/vision/matching/Alignment.h"
#include "platform/vision/matching/Candidates.h"
#include "platform/vision/matching/FeatureExtraction.h"
#include "platform/vision/matching/PageModel.h"
#include "platform/vision/matching/Pictures.h"

namespace Vision {

namespace {

constexpr size_t BLOBS_PER_FRAME = 2000;
constexpr size_t CANDIDATES_TO_CHECK = 6;

/// Adds the sighting unless a better one claims the same paper.
void KeepBest(std::vector<Sighting>& sightings, Sighting sighting)
{
    const auto overlaps = [&](const Sighting& other) { return other.Overlaps(sighting); };
    const auto wins = [&](const Sighting& other) { return other.Score() >= sighting.Score() && overlaps(other); };
    if (std::ranges::any_of(sightings, wins))
        return;
    std::erase_if(sightings, overlaps);
    sightings.push_back(std::move(sighting));
}

} // namespace

PageFinder::PageFinder() : _index(std::make_unique<FeatureIndex>()) {}

PageFinder::~PageFinder() = default;

void PageFinder::Add(PageId id, const LearnedPage& page)
{
    ForgetRemovedPages();
    _pages[id] = {page.model->picture};
    for (const Feature& feature : page.model->features)
        _index->Add(id, feature);
}

void PageFinder::Remove(PageId id)
{
    _indexHasRemovedPages |= _pages.erase(id) > 0;
    if (_pages.empty())
        ForgetRemovedPages();
}

void PageFinder::SetEnabled(PageId id, bool enabled)
{
    if (const auto page = _pages.find(id); page != _pages.end())
        page->second.enabled = enabled;
}

// Pages leave by the book, so one pass through the index serves hundreds.
void PageFinder::ForgetRemovedPages()
{
    if (std::exchange(_indexHasRemovedPages, false))
        _index->KeepOnly([this](PageId id) { return _pages.contains(id); });
}

std::vector<Sighting> PageFinder::Search(const Frame& frame, const std::vector<Sighting>& known)
{
    ForgetRemovedPages();
    std::unordered_set<PageId> skipped;
    for (const auto& [id, page] : _pages)
        if (!page.enabled || std::ranges::count(known, id, &Sighting::Page))
            skipped.insert(id);
    if (skipped.size() == _pages.size())
        return {};

    auto features = ExtractFeatures(frame.pyramid->grey, BLOBS_PER_FRAME, Facing::EveryLikely);
    for (const Sighting& sighting : known) {
        std::erase_if(features, [&, outline = sighting.Corners()](const Feature& feature) {
            return outline.containsPoint(frame.pyramid->ToPicture(feature.keypoint.position), Qt::OddEvenFill);
        });
    }
    const auto wanted = [&](PageId id) { return !skipped.contains(id); };
    const auto candidates = FindCandidates(*_index, features, wanted, CANDIDATES_TO_CHECK);
    std::vector<Sighting> sightings;
    for (const Candidate& candidate : candidates) {
        const QImage picture = QImage::fromData(_pages.at(candidate.page).picture, "JPEG");
        std::optional alignment = Align(std::make_shared<PageTiles>(ToGrey(picture)), frame.pyramid, candidate.seeds);
        if (alignment && alignment->evidence.ProvesPage())
            KeepBest(sightings, {candidate.page, std::move(*alignment)});
    }
    std::ranges::sort(sightings, std::greater(), &Sighting::Score);
    return sightings;
}

} // namespace Vision
