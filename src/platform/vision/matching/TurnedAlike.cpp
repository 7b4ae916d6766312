#include "platform/vision/matching/TurnedAlike.h"

#include "platform/vision/matching/Candidates.h"

#include <numbers>

namespace Vision {

namespace {

constexpr size_t FEWEST_ALIKE = 5;
/// 15 degrees: squeezed to 0.7 across its lines, as by a tilt of 45 degrees, a blob's main direction turns by up to 10.
constexpr float ALIKE_TURN = 0.26f;
/// Blob sizes come in steps of a root of two, and a tilted page is magnified more along one way than the other.
constexpr float ALIKE_SCALE = 2.9f;
/// In pixels of the page: farther apart, a bulge bends the page too far from any one affine map.
constexpr float ALIKE_REACH = 250;
constexpr float SAME_PLACE = 8;
/// In pixels of the frame: one blob, found at two sizes or matching two places of the page, is one opinion.
constexpr float SAME_BLOB = 2;
/// How far from where the map puts it a vote may be, in pixels of the page.
constexpr float LEEWAY = 4;
/// A sheet foreshortened more than this is seen at more than 65 degrees.
constexpr double FLATTEST = 0.4;
/// How far the group must spread across its main line, in pixels of the page: one line of text tells nothing of the
/// tilt across it.
constexpr double NARROWEST = 10;
constexpr int SAMPLES = 100;
constexpr size_t SAMPLED_VOTES = 12;
/// Only a page's closest matches are looked at: one with many more has neighbours that agree, or a great many chance
/// matches.
constexpr size_t MOST_VOTES = 48;
constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

float AngleOf(const Vote& vote)
{
    return std::atan2(vote.turn.y, vote.turn.x);
}

float ScaleOf(const Vote& vote)
{
    return std::sqrt(vote.turn.dot(vote.turn));
}

float AngleBetween(float a, float b)
{
    const float difference = std::abs(a - b);
    return std::min(difference, FULL_TURN - difference);
}

float Strength(const std::vector<const Vote*>& group)
{
    float total = 0, strength = 0;
    for (const Vote* vote : group)
        total += vote->weight;
    for (const Vote* vote : group)
        strength += vote->weight * std::sqrt(total - vote->weight);
    return strength;
}

/// Each vote with those that turn the page as it does, near it and each at a place of its own, on the page and in the
/// frame: the largest such group, the leader first.
std::vector<const Vote*> LargestAlike(const std::vector<Vote>& votes)
{
    std::vector<float> angles, scales;
    for (const Vote& vote : votes)
        angles.push_back(AngleOf(vote)), scales.push_back(ScaleOf(vote));
    std::vector<const Vote*> largest;
    for (size_t leader = 0; leader < votes.size(); ++leader) {
        std::vector<const Vote*> members{&votes[leader]};
        for (size_t i = 0; i < votes.size(); ++i) {
            const float ratio = scales[i] / scales[leader];
            const Anchor& at = votes[i].anchor;
            const auto samePlace = [&](const Vote* member) {
                return cv::norm(member->anchor.page - at.page) < SAME_PLACE
                       || cv::norm(member->anchor.frame - at.frame) < SAME_BLOB;
            };
            if (AngleBetween(angles[i], angles[leader]) < ALIKE_TURN && ratio < ALIKE_SCALE && ratio * ALIKE_SCALE > 1
                && cv::norm(at.page - votes[leader].anchor.page) < ALIKE_REACH
                && std::ranges::none_of(members, samePlace))
                members.push_back(&votes[i]);
        }
        if (members.size() > largest.size())
            largest = std::move(members);
    }
    return largest;
}

/// Least squares about the votes' centres, where both rows of the map share one set of normal equations. Nothing if
/// the votes lie on one line.
std::optional<cv::Matx23d> FitAffine(const std::vector<const Vote*>& votes)
{
    cv::Point2d page, frame;
    for (const Vote* vote : votes)
        page += cv::Point2d(vote->anchor.page), frame += cv::Point2d(vote->anchor.frame);
    page /= double(votes.size()), frame /= double(votes.size());
    cv::Matx22d spread, moved;
    for (const Vote* vote : votes) {
        const cv::Vec2d from(cv::Point2d(vote->anchor.page) - page), to(cv::Point2d(vote->anchor.frame) - frame);
        spread += from * from.t();
        moved += to * from.t();
    }
    if (cv::determinant(spread) < 1e-4 * cv::trace(spread) * cv::trace(spread))
        return {};
    const cv::Matx22d map = moved * spread.inv();
    const cv::Vec2d shift = cv::Vec2d(frame.x, frame.y) - map * cv::Vec2d(page.x, page.y);
    return cv::Matx23d(map(0, 0), map(0, 1), shift[0], map(1, 0), map(1, 1), shift[1]);
}

std::vector<const Vote*> Fitting(const std::vector<const Vote*>& votes, const cv::Matx23d& affine, double leeway)
{
    std::vector<const Vote*> fitting;
    for (const Vote* vote : votes) {
        const cv::Vec2d at = affine * cv::Vec3d(vote->anchor.page.x, vote->anchor.page.y, 1);
        if (cv::norm(at - cv::Vec2d(vote->anchor.frame.x, vote->anchor.frame.y)) < leeway)
            fitting.push_back(vote);
    }
    return fitting;
}

/// Fitted to four votes at a time, not three: three of one line of text guess the tilt across it poorly. They are
/// drawn from the closest matches, which are right more often than the rest.
std::vector<const Vote*> MostFitting(std::vector<const Vote*> votes, double leeway)
{
    std::ranges::sort(votes, std::greater(), &Vote::weight);
    const int drawn = int(std::min(votes.size(), SAMPLED_VOTES));
    cv::RNG random(votes.size());
    std::vector<const Vote*> most;
    for (int attempt = 0; attempt < SAMPLES; ++attempt) {
        std::vector<const Vote*> sample;
        while (sample.size() < 4) {
            const Vote* vote = votes[size_t(random.uniform(0, drawn))];
            if (std::ranges::count(sample, vote) == 0)
                sample.push_back(vote);
        }
        const std::optional affine = FitAffine(sample);
        if (std::vector fitting = affine ? Fitting(votes, *affine, leeway) : most; fitting.size() > most.size())
            most = std::move(fitting);
    }
    const std::optional affine = most.size() < FEWEST_ALIKE ? std::nullopt : FitAffine(most);
    return affine ? Fitting(votes, *affine, leeway) : std::vector<const Vote*>{};
}

/// Whether a sheet could be seen so, turned as the votes say.
bool IsLikeASheet(const cv::Matx23d& affine, const Vote& leader)
{
    const cv::Matx22d map = affine.get_minor<2, 2>(0, 0);
    cv::Vec2d stretches;
    cv::SVD::compute(map, stretches);
    const double area = cv::determinant(map);
    const float turn = float(std::atan2(map(1, 0) - map(0, 1), map(0, 0) + map(1, 1)));
    const double ratio = std::sqrt(std::max(area, 0.)) / ScaleOf(leader);
    return area > 0 && stretches[1] > FLATTEST * stretches[0] && AngleBetween(turn, AngleOf(leader)) < 2 * ALIKE_TURN
           && ratio < ALIKE_SCALE && ratio * ALIKE_SCALE > 1;
}

bool IsSpreadAcross(const std::vector<const Vote*>& group)
{
    std::vector<cv::Point2f> places;
    for (const Vote* vote : group)
        places.push_back(vote->anchor.page);
    cv::Mat covariance, mean, eigenvalues;
    cv::calcCovarMatrix(cv::Mat(places).reshape(1), covariance, mean, cv::COVAR_NORMAL | cv::COVAR_ROWS);
    cv::eigen(covariance / double(places.size()), eigenvalues);
    return std::sqrt(eigenvalues.at<double>(1)) >= NARROWEST;
}

} // namespace

std::optional<AlikeGroup> TurnedAlike(std::span<const Vote> votes)
{
    if (votes.size() < FEWEST_ALIKE)
        return {};
    std::vector heaviest(votes.begin(), votes.end());
    const auto kept = heaviest.begin() + std::ptrdiff_t(std::min(heaviest.size(), MOST_VOTES));
    std::ranges::partial_sort(heaviest, kept, std::greater(), &Vote::weight);
    heaviest.erase(kept, heaviest.end());
    const std::vector alike = LargestAlike(heaviest);
    if (alike.size() < FEWEST_ALIKE)
        return {};
    const Vote& leader = *alike.front();
    const std::vector group = MostFitting(alike, LEEWAY * std::max(ScaleOf(leader), 1.f));
    if (group.size() < FEWEST_ALIKE)
        return {};
    const std::optional affine = FitAffine(group);
    if (!affine || !IsLikeASheet(*affine, leader) || !IsSpreadAcross(group))
        return {};
    AlikeGroup found{.strength = Strength(group)};
    for (const Vote* vote : group)
        found.seeds.push_back(vote->anchor);
    return found;
}

float MostAlikeStrength(std::span<const Vote> votes, float least)
{
    if (votes.size() < FEWEST_ALIKE)
        return 0;
    // Most pages have a few light votes, which no turn of the page can make enough of.
    float total = 0;
    for (const Vote& vote : votes)
        total += vote.weight;
    if (total * std::sqrt(total) <= least)
        return 0;
    std::vector<std::pair<float, float>> turns;
    for (const Vote& vote : votes)
        turns.emplace_back(AngleOf(vote), vote.weight);
    std::ranges::sort(turns);
    for (size_t i = 0, count = turns.size(); i < count; ++i)
        turns.emplace_back(turns[i].first + FULL_TURN, turns[i].second);

    // Within any turn of twice the leeway, which holds every group: the weight of n votes speaks for at most n of them
    // each supported by all the others.
    float most = 0, weight = 0;
    for (size_t first = 0, last = 0; first < votes.size(); weight -= turns[first++].second) {
        for (; last < turns.size() && turns[last].first < turns[first].first + 2 * ALIKE_TURN; ++last)
            weight += turns[last].second;
        if (last - first >= FEWEST_ALIKE)
            most = std::max(most, weight * std::sqrt(weight));
    }
    return most;
}

} // namespace Vision
