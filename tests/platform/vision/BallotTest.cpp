#include "platform/vision/matching/Candidates.h"

#include <random>

#include <gmock/gmock.h>

using namespace testing;
using namespace Vision;

namespace {

constexpr int PAGE = 1;

Descriptor RandomDescriptor(std::mt19937& random)
{
    Descriptor descriptor;
    std::uniform_int_distribution<int> level(0, 255);
    std::ranges::generate(descriptor, [&] { return uint8_t(level(random)); });
    return descriptor;
}

/// A page of features and another of strangers behind it, so that every match has chance matches to be weighed by.
class Votes : public Test {
protected:
    Votes()
    {
        std::uniform_real_distribution<float> across(20, 520);
        for (int page : {PAGE, PAGE + 1}) {
            for (int i = 0; i < 40; ++i)
                index.Add(page, {{{across(random), across(random)}, 4, 0}, RandomDescriptor(random)});
        }
    }

    /// Adds a feature of the page at `onPage`, and answers how the frame sees it at `inFrame`.
    Feature SeenAt(cv::Point2f onPage, cv::Point2f inFrame, float magnification, float turn)
    {
        const Descriptor descriptor = RandomDescriptor(random);
        index.Add(PAGE, {{onPage, 4, 0}, descriptor});
        return {{inFrame, 4 * magnification, turn}, descriptor};
    }

    std::mt19937 random{7};
    FeatureIndex index;
};

} // namespace

// Seen at 0.6 of its size, a page's few matches lie too far apart on it to share one neighbourhood of the page; each
// agrees with the next. Votes that disagree must not be joined however close they are.
TEST_F(Votes, SeedASmallPageFromFewMatchesThatAgree)
{
    constexpr float magnification = 0.6f, turn = 0.5f;
    const cv::Matx22f toFrame =
        magnification * cv::Matx22f(std::cos(turn), -std::sin(turn), std::sin(turn), std::cos(turn));
    const cv::Point2f spread[] = {{100, 100}, {220, 110}, {130, 220}, {240, 230}};
    const std::tuple<const char*, cv::Point2f, bool> cases[] = {
        {"agreeing", {0, 0}, true},
        {"each shifted another way", {25, -20}, false},
    };
    for (const auto& [name, shift, seeded] : cases) {
        SCOPED_TRACE(name);
        std::vector<Feature> seen;
        for (int i = 0; const cv::Point2f& onPage : spread) {
            const cv::Point2f inFrame = toFrame * onPage + cv::Point2f(400, 300) + (i++ % 2 ? shift : -shift);
            seen.push_back(SeenAt(onPage, inFrame, magnification, turn));
        }
        Ballot ballot;
        ballot.Count(index, seen, [](int) { return true; });
        const auto candidates = ballot.Leaders(3);
        EXPECT_EQ(std::ranges::count(candidates, PAGE, &Candidate::page), int(seeded));
    }
}

// Pages whose votes agree only in pairs cannot be checked, however many pairs they have. They must not take the places
// of a page whose fewer votes agree in a group.
TEST_F(Votes, PagesThatCannotBeSeededLeaveTheirPlaces)
{
    std::vector<Feature> seen;
    const cv::Point2f pairs[] = {{60, 60}, {400, 60}, {60, 400}, {400, 400}};
    for (int rival = PAGE + 2; rival < PAGE + 5; ++rival) {
        for (const cv::Point2f& at : pairs) {
            for (const cv::Point2f& onPage : {at, at + cv::Point2f(50, 0)}) {
                const Descriptor descriptor = RandomDescriptor(random);
                index.Add(rival, {{onPage, 4, 0}, descriptor});
                seen.push_back({{onPage + cv::Point2f(30, 20), 4, 0}, descriptor});
            }
        }
    }
    for (const cv::Point2f& onPage : {cv::Point2f(100, 100), {220, 110}, {130, 220}, {240, 230}})
        seen.push_back(SeenAt(onPage, 0.6f * onPage + cv::Point2f(400, 300), 0.6f, 0));

    Ballot ballot;
    ballot.Count(index, seen, [](int) { return true; });
    const auto candidates = ballot.Leaders(3);
    ASSERT_EQ(candidates.size(), 1);
    EXPECT_EQ(candidates.front().page, PAGE);
}

// Seen at nearly 60 degrees, a page is magnified half as much across its lines as along them: neighbouring votes then
// disagree on where each other should be, and only agree on how the page is turned. An affine map that foreshortens
// the page so must take all of them to their places; votes as scattered as chance matches are not joined.
TEST_F(Votes, SeedASteeplyTiltedPageFromVotesThatTurnItAlike)
{
    constexpr float magnification = 2, turn = 0.4f;
    const cv::Matx22f toFrame = magnification
                                * cv::Matx22f(std::cos(turn), -std::sin(turn), std::sin(turn), std::cos(turn))
                                * cv::Matx22f(1, 0, 0, 0.55f);
    const cv::Point2f spread[] = {{100, 100}, {170, 210}, {240, 110}, {130, 270}, {260, 230}, {200, 300}};
    const std::tuple<const char*, float, bool> cases[] = {
        {"foreshortened", 0, true},
        {"scattered", 30, false},
    };
    for (const auto& [name, scatter, seeded] : cases) {
        SCOPED_TRACE(name);
        std::vector<Feature> seen;
        for (int i = 0; const cv::Point2f& onPage : spread) {
            const cv::Point2f offset = scatter * cv::Point2f(std::cos(2.4f * float(i)), std::sin(2.4f * float(i)));
            seen.push_back(SeenAt(onPage, toFrame * onPage + cv::Point2f(200, 100) + offset, magnification, turn));
            ++i;
        }
        Ballot ballot;
        ballot.Count(index, seen, [](int) { return true; });
        const auto candidates = ballot.Leaders(3);
        EXPECT_EQ(std::ranges::count(candidates, PAGE, &Candidate::page), int(seeded));
    }
}

// One blob of the frame that matches two places of a page, as a letter matches the same letter a line below, is one
// opinion, not two: four blobs that turn a page alike are too few to seed it, however many places they match.
TEST_F(Votes, BlobsMatchingTwoPlacesOfAPageCountOnceAmongThoseThatTurnItAlike)
{
    constexpr float magnification = 2, sizeRatio = 3, turn = 0.4f;
    const cv::Matx22f toFrame = magnification
                                * cv::Matx22f(std::cos(turn), -std::sin(turn), std::sin(turn), std::cos(turn))
                                * cv::Matx22f(1, 0, 0, 0.55f);
    const cv::Point2f spread[] = {{100, 100}, {170, 210}, {240, 110}, {130, 270}};
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "each matching twice" : "each matching once");
        std::vector<Feature> seen;
        for (const cv::Point2f& onPage : spread) {
            seen.push_back(SeenAt(onPage, toFrame * onPage + cv::Point2f(200, 100), sizeRatio, turn));
            if (twice)
                index.Add(PAGE, {{onPage + cv::Point2f(0, 9), 4, 0}, seen.back().descriptor});
        }
        Ballot ballot;
        ballot.Count(index, seen, [](int) { return true; });
        EXPECT_EQ(std::ranges::count(ballot.Leaders(3), PAGE, &Candidate::page), 0);
    }
}
