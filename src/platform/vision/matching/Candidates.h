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

/// Lets the frame's features vote for pages. A vote counts as far as the votes next to it agree on rotation, size and
/// position, which they do on a curled page as well as on a flat one. The likeliest page comes first.
std::vector<Candidate> FindCandidates(const FeatureIndex& index, const std::vector<Feature>& features,
                                      const FeatureIndex::PageFilter& accept, size_t limit);

} // namespace Vision
