#pragma once

#include "platform/vision/recognition/LearnedPage.h"
#include "platform/vision/recognition/Sighting.h"

#include <unordered_map>
#include <vector>

namespace Vision {

class DecodedPictures;
class FeatureIndex;
class PagePicture;
struct Candidate;
/// What two overlapping sightings of one search are to each other.
enum class SightingPair;

/// Knows many pages and says which of them a frame shows. Features nominate a few; each is then laid over the frame
/// and must match nearly everywhere, because books repeat their figures, tables and headings.
/// For one thread at a time.
class PageFinder {
public:
    PageFinder();
    ~PageFinder();

    /// An id is never used twice.
    void Add(PageId id, const LearnedPage& page);
    void Remove(PageId id);
    void SetEnabled(PageId id, bool enabled);

    /// The best sighting comes first. `known` pages are not searched for, nor is the paper that they cover. A page that
    /// is beyond doubt may end the search before another in view is found: that one is found once it is known.
    std::vector<Sighting> Search(const Frame& frame, const std::vector<Sighting>& known = {});

private:
    struct Page {
        QByteArray picture;
        bool enabled = true;
    };

    /// What checking a candidate came to, kept for the rest of one search.
    struct Checked;
    using CheckedPages = std::unordered_map<PageId, Checked>;

    void ForgetRemovedPages();
    std::vector<Sighting> Check(const std::vector<Candidate>& candidates, const Frame& frame, CheckedPages& checked);
    std::optional<Sighting> Verify(const Candidate& candidate, const Frame& frame, std::optional<PagePicture>& picture);
    /// What two sightings of one search are to each other.
    SightingPair Compare(const Sighting& a, const Sighting& b);

    std::unique_ptr<FeatureIndex> _index;
    std::unordered_map<PageId, Page> _pages;
    bool _indexHasRemovedPages = false;
    std::unique_ptr<DecodedPictures> _decoded;
};

} // namespace Vision
