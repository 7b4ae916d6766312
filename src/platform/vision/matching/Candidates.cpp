#include "platform/vision/matching/Candidates.h"

#include <opencv2/calib3d.hpp>

#include <complex>

namespace Vision {

namespace {

constexpr size_t NEIGHBOUR_COUNT = 8;
constexpr size_t VOTES_PER_PAGE = 250;
constexpr size_t FEWEST_SEEDS = 3;

struct Vote {
    Anchor anchor;
    /// Rotation and magnification from page to frame, as a complex number.
    cv::Point2f turn;
    float weight;
};

bool Agree(const Vote& a, const Vote& b)
{
    const cv::Point2f turns = a.turn - b.turn, turn = (a.turn + b.turn) / 2;
    const float squaredScale = turn.dot(turn);
    if (turns.dot(turns) > 0.3f * squaredScale)
        return false;

    // The same blob, found at two sizes, is no second opinion; and far apart, the bend of the page outweighs the rest.
    const cv::Point2f step = b.anchor.page - a.anchor.page;
    const float squaredStep = step.dot(step);
    if (squaredStep < 10 * 10 || squaredStep > 160 * 160)
        return false;

    const cv::Point2f expected(turn.x * step.x - turn.y * step.y, turn.y * step.x + turn.x * step.y);
    const cv::Point2f miss = b.anchor.frame - a.anchor.frame - expected;
    return miss.dot(miss) < squaredScale * (0.08f * squaredStep + 9);
}

std::unordered_map<int, std::vector<Vote>> CollectVotes(const FeatureIndex& index, const std::vector<Feature>& features,
                                                        const FeatureIndex::PageFilter& accept)
{
    std::unordered_map<int, std::vector<Vote>> votes;
    for (const auto& [seen, descriptor] : features) {
        const auto neighbours = index.Nearest(descriptor, NEIGHBOUR_COUNT, accept);
        for (const auto& [entry, distance] : neighbours) {
            // A match says the more, the closer it is than the chance matches behind it.
            const float weight = 1 - float(distance + 1) / float(neighbours.back().distance + 1);
            if (weight < 0.04f)
                break;
            const auto turn = std::polar(seen.size / entry->keypoint.size, seen.angle - entry->keypoint.angle);
            votes[entry->page].push_back(
                {{entry->keypoint.position, seen.position}, {turn.real(), turn.imag()}, weight});
        }
    }
    return votes;
}

/// The best-supported vote with those that agree with it.
Candidate Consensus(int page, std::vector<Vote>& votes)
{
    if (votes.size() > VOTES_PER_PAGE) {
        std::ranges::nth_element(votes, votes.begin() + VOTES_PER_PAGE, std::greater(), &Vote::weight);
        votes.resize(VOTES_PER_PAGE);
    }
    std::vector<float> support(votes.size());
    for (size_t a = 0; a < votes.size(); ++a) {
        for (size_t b = 0; b < a; ++b) {
            if (Agree(votes[a], votes[b]))
                support[a] += votes[b].weight, support[b] += votes[a].weight;
        }
    }

    Candidate candidate{page, 0};
    const Vote& best = votes[std::ranges::max_element(support) - support.begin()];
    for (size_t i = 0; i < votes.size(); ++i) {
        candidate.votes += votes[i].weight * std::sqrt(support[i]);
        if (&votes[i] == &best || Agree(best, votes[i]))
            candidate.seeds.push_back(votes[i].anchor);
    }
    return candidate;
}

void DropStraySeeds(std::vector<Anchor>& seeds)
{
    std::vector<cv::Point2f> page, frame;
    for (const Anchor& seed : seeds)
        page.push_back(seed.page), frame.push_back(seed.frame);
    std::vector<uchar> fits(seeds.size());
    cv::estimateAffine2D(frame, page, fits, cv::RANSAC, 3, 200, 0.99, 0);

    std::vector<Anchor> kept;
    for (size_t i = 0; i < seeds.size(); ++i)
        if (fits[i])
            kept.push_back(seeds[i]);
    seeds = std::move(kept);
}

} // namespace

std::vector<Candidate> FindCandidates(const FeatureIndex& index, const std::vector<Feature>& features,
                                      const FeatureIndex::PageFilter& accept, size_t limit)
{
    std::vector<Candidate> all, best;
    for (auto& [page, votes] : CollectVotes(index, features, accept))
        all.push_back(Consensus(page, votes));
    std::ranges::sort(all, std::greater(), &Candidate::votes);

    for (Candidate& candidate : all) {
        if (candidate.seeds.size() >= FEWEST_SEEDS)
            DropStraySeeds(candidate.seeds);
        if (candidate.seeds.size() >= FEWEST_SEEDS)
            best.push_back(std::move(candidate));
        if (best.size() == limit)
            break;
    }
    return best;
}

} // namespace Vision
