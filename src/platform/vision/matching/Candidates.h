#pragma once

#include "platform/vision/matching/FeatureIndex.h"
#include "platform/vision/matching/PageWarp.h"

namespace Vision {

/// A page that may be in the frame, and places on it to start checking from.
struct Candidate {
    int page;
    float votes;
    /// Groups of neighbouring matches, the most convincing first.
    std::vector<Anchors> seeds;
};

/// What one match says about where a page lies in the frame.
struct Vote {
    Anchor anchor;
    /// Rotation and magnification from page to frame, as a complex number.
    cv::Point2f turn;
    float weight;
    /// The weight of the votes that agree with it.
    float support = 0;
};

/// Lets the frame's features vote for pages, a few at a time. A vote counts as far as the votes next to it agree on
/// rotation, size and position, which they do on a curled page as well as on a flat one.
class Ballot {
public:
    void Count(const FeatureIndex& index, const std::vector<Feature>& features, const FeatureIndex::PageFilter& accept);

    /// Up to `limit` pages that the votes so far favour, the likeliest first. `steep` lets pages held so steeply that
    /// their votes agree only in how they turn them take the places of weaker ones.
    std::vector<Candidate> Leaders(size_t limit, bool steep = true) const;

private:
    /// Each page numbered as it gets its first vote, and the votes with the numbers of their pages, in the order cast.
    /// The pages are tallied in the order of this table, which decides between two as strongly supported.
    std::unordered_map<int, uint32_t> _places;
    std::vector<std::pair<uint32_t, Vote>> _votes;
};

} // namespace Vision
