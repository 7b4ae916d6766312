#include "platform/vision/matching/Candidates.h"

#include "platform/vision/matching/TurnedAlike.h"

#include <opencv2/calib3d.hpp>

#include <complex>
#include <numeric>

namespace Vision {

namespace {

using VotesOfPage = std::pair<int, std::span<Vote>>;

constexpr size_t NEIGHBOUR_COUNT = 8;
constexpr float LIGHTEST_VOTE = 0.04f;
constexpr size_t VOTES_PER_PAGE = 250;
constexpr size_t FEWEST_SEEDS = 3;
constexpr size_t MOST_SEED_GROUPS = 8;
constexpr float SEED_GROUP_RADIUS = 90;
constexpr size_t MOST_ALIKE_TRIED = 32;
/// Seen at half its size or less, a page's neighbourhood reaches twice as far on it.
constexpr float SMALLEST_REACHING_SCALE = 0.5f;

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

} // namespace

void Ballot::Count(const FeatureIndex& index, const std::vector<Feature>& features,
                   const FeatureIndex::PageFilter& accept)
{
    std::vector<Descriptor> descriptors;
    descriptors.reserve(features.size());
    std::ranges::copy(features | std::views::transform(&Feature::descriptor), std::back_inserter(descriptors));
    const auto found = index.Nearest(descriptors, NEIGHBOUR_COUNT, accept);
    for (size_t i = 0; i < features.size(); ++i) {
        const Keypoint& seen = features[i].keypoint;
        const auto neighbours = found[i];
        for (const auto& [entry, distance] : neighbours) {
            // A match says the more, the closer it is than the chance matches behind it.
            const float weight = 1 - float(distance + 1) / float(neighbours.back().distance + 1);
            if (weight < LIGHTEST_VOTE)
                break;
            const auto turn = std::polar(seen.size / entry->size, seen.angle - entry->angle);
            const uint32_t place = _places.try_emplace(entry->page, uint32_t(_places.size())).first->second;
            _votes.emplace_back(place, Vote{{{entry->x, entry->y}, seen.position}, {turn.real(), turn.imag()}, weight});
        }
    }
}

namespace {

/// Works out each vote's support, and answers how strong the page's case is.
float Tally(std::span<Vote>& votes)
{
    if (votes.size() > VOTES_PER_PAGE) {
        std::ranges::nth_element(votes, votes.begin() + VOTES_PER_PAGE, std::greater(), &Vote::weight);
        votes = votes.first(VOTES_PER_PAGE);
    }
    for (Vote& a : votes) {
        for (Vote& b : std::span(votes.data(), &a)) {
            if (Agree(a, b))
                a.support += b.weight, b.support += a.weight;
        }
    }
    float total = 0;
    for (const Vote& vote : votes)
        total += vote.weight * std::sqrt(vote.support);
    return total;
}

Anchors WithoutStrays(const Anchors& seeds)
{
    if (seeds.size() < FEWEST_SEEDS)
        return {};
    std::vector<cv::Point2f> page, frame;
    for (const Anchor& seed : seeds)
        page.push_back(seed.page), frame.push_back(seed.frame);
    std::vector<uchar> fits(seeds.size());
    cv::estimateAffine2D(frame, page, fits, cv::RANSAC, 3, 50, 0.99, 0);

    Anchors kept;
    for (size_t i = 0; i < seeds.size(); ++i)
        if (fits[i])
            kept.push_back(seeds[i]);
    return kept;
}

bool IsWithin(const Vote& vote, const Vote& centre, float radius)
{
    return cv::norm(vote.anchor.page - centre.anchor.page) < radius;
}

/// The leader and the votes around it that agree with it.
Anchors Neighbours(const Vote& leader, std::span<const Vote> votes)
{
    Anchors group{leader.anchor};
    for (const Vote& vote : votes)
        if (IsWithin(vote, leader, SEED_GROUP_RADIUS) && Agree(leader, vote))
            group.push_back(vote.anchor);
    return group;
}

/// The leader, the votes that agree with it, those that agree with them, and so on: each close to the one it agrees
/// with, as close in the frame as neighbours are on a page seen at its learned size. Only `supported` votes, those
/// that agree with some other, can join.
Anchors Chain(const Vote& leader, const std::vector<const Vote*>& supported)
{
    const float scale = std::sqrt(leader.turn.dot(leader.turn));
    const float reach = SEED_GROUP_RADIUS / std::clamp(scale, SMALLEST_REACHING_SCALE, 1.f);
    std::vector<const Vote*> members{&leader};
    Anchors chain{leader.anchor};
    for (size_t i = 0; i < members.size(); ++i) {
        const Vote& member = *members[i];
        for (const Vote* vote : supported) {
            const bool joined = vote->anchor.page == leader.anchor.page || std::ranges::count(members, vote) > 0;
            if (!joined && IsWithin(*vote, member, reach) && Agree(member, *vote))
                members.push_back(vote), chain.push_back(vote->anchor);
        }
    }
    return chain;
}

/// The best-supported vote with the neighbours that agree with it; then the same for the rest of the page.
/// A page seen small or shaken gets few votes, often too far apart on it for three to be neighbours. Then a chain
/// of votes, each agreeing with the one before, seeds it just as well: chance matches seldom agree with each other.
std::vector<Anchors> SeedGroups(std::span<const Vote> votes)
{
    std::vector<const Vote*> supported;
    for (const Vote& vote : votes)
        if (vote.support > 0)
            supported.push_back(&vote);
    std::vector<Anchors> groups;
    for (std::vector<Vote> leaders(votes.begin(), votes.end()); !leaders.empty() && groups.size() < MOST_SEED_GROUPS;) {
        const Vote leader = std::ranges::max(leaders, {}, &Vote::support);
        if (leader.support == 0)
            break;
        Anchors group = WithoutStrays(Neighbours(leader, votes));
        if (group.size() < FEWEST_SEEDS)
            group = WithoutStrays(Chain(leader, supported));
        if (group.size() >= FEWEST_SEEDS)
            groups.push_back(std::move(group));
        std::erase_if(leaders, [&](const Vote& vote) { return IsWithin(vote, leader, 0.7f * SEED_GROUP_RADIUS); });
    }
    return groups;
}

/// A page seen steeply gets votes that agree only in how it is turned. Where enough of them do, it takes the place of
/// a weaker leader; the likeliest are looked at first, and only a few, since most pages have no such group.
void AddTurnedAlike(std::vector<Candidate>& leaders, const std::vector<VotesOfPage>& votes, size_t limit)
{
    const auto least = [&] { return leaders.size() < limit ? 0.f : leaders.back().votes; };
    std::vector<std::tuple<float, int, size_t>> hopefuls;
    for (size_t i = 0; i < votes.size(); ++i) {
        const auto& [page, votesForPage] = votes[i];
        const float most = MostAlikeStrength(votesForPage, least());
        if (most > least() && std::ranges::count(leaders, page, &Candidate::page) == 0)
            hopefuls.emplace_back(most, page, i);
    }
    std::ranges::sort(hopefuls, std::greater());
    if (hopefuls.size() > MOST_ALIKE_TRIED)
        hopefuls.resize(MOST_ALIKE_TRIED);
    for (const auto& [most, page, index] : hopefuls) {
        if (most <= least())
            break;
        std::optional group = TurnedAlike(votes[index].second);
        if (!group || group->strength <= least())
            continue;
        const auto weaker =
            std::ranges::find_if(leaders, [&](const Candidate& c) { return c.votes < group->strength; });
        leaders.insert(weaker, {page, group->strength, {std::move(group->seeds)}});
        if (leaders.size() > limit)
            leaders.pop_back();
    }
}

} // namespace

std::vector<Candidate> Ballot::Leaders(size_t limit, bool steep) const
{
    // Tallying sorts and cuts the votes, which may yet be joined by more: it works on a copy, each page's together.
    std::vector<size_t> starts(_places.size() + 1);
    for (const auto& [place, vote] : _votes)
        ++starts[place + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<Vote> byPage(_votes.size());
    for (std::vector<size_t> next = starts; const auto& [place, vote] : _votes)
        byPage[next[place]++] = vote;
    std::vector<VotesOfPage> votes;
    votes.reserve(_places.size());
    for (const auto& [page, place] : _places)
        votes.emplace_back(page, std::span(byPage).subspan(starts[place], starts[place + 1] - starts[place]));
    std::vector<std::pair<float, size_t>> tallies;
    tallies.reserve(votes.size());
    for (size_t i = 0; i < votes.size(); ++i)
        tallies.emplace_back(Tally(votes[i].second), i);
    std::ranges::sort(tallies, std::greater(), &std::pair<float, size_t>::first);

    // A page whose votes nowhere agree in a group cannot be checked, so it takes no place of one that can.
    std::vector<Candidate> leaders;
    for (const auto& [tally, index] : tallies) {
        if (leaders.size() == limit || tally == 0)
            break;
        const auto& [page, votesForPage] = votes[index];
        if (std::vector seeds = SeedGroups(votesForPage); !seeds.empty())
            leaders.push_back({page, tally, std::move(seeds)});
    }
    if (steep)
        AddTurnedAlike(leaders, votes, limit);
    return leaders;
}

} // namespace Vision
