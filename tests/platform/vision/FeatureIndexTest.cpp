#include "platform/vision/matching/FeatureIndex.h"
#include "platform/vision/matching/DescriptorDistances.h"
#include "platform/vision/matching/WideVectors.h"

#include <random>
#include <thread>

#include <gmock/gmock.h>

using namespace testing;
using namespace Vision;

namespace {

/// Few levels, so that many features are as far from a descriptor as each other.
Descriptor CoarseDescriptor(std::mt19937& random, int levels)
{
    Descriptor descriptor;
    std::uniform_int_distribution<int> level(0, levels - 1);
    std::ranges::generate(descriptor, [&] { return uint8_t(level(random) * 255 / std::max(1, levels - 1)); });
    return descriptor;
}

/// Feature `i` of page `i % pages`, placed where a neighbour tells which it is: the index keeps whole numbers up to
/// 2048 exactly.
FeatureIndex IndexOf(const std::vector<Descriptor>& descriptors, int pages)
{
    FeatureIndex index;
    for (int i = 0; i < int(descriptors.size()); ++i)
        index.Add(i % pages, {{{float(i % 1024), float(i / 1024)}, 4, 0}, descriptors[size_t(i)]});
    return index;
}

std::vector<std::pair<int, int>> Found(std::span<const FeatureIndex::Neighbour> neighbours)
{
    std::vector<std::pair<int, int>> found;
    for (const auto& [entry, distance] : neighbours)
        found.emplace_back(int(float(entry->x)) + 1024 * int(float(entry->y)), distance);
    return found;
}

bool OddPage(int page)
{
    return page % 2 == 1;
}

/// Lookups run once with the processor's wider vectors, where it has them, and once without.
class Lookups : public TestWithParam<bool> {
protected:
    void SetUp() override { UseWideVectors(GetParam()); }
    void TearDown() override { UseWideVectors(true); }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Vectors, Lookups, Values(false, true),
                         [](const auto& info) { return info.param ? "Wide" : "Portable"; });

// Every few descriptors, fewer than four among them, get each one's own distance to each of the many, up to the
// farthest two descriptors can be.
TEST_P(Lookups, FewAtOnceGetTheDistanceOfEach)
{
    std::mt19937 random(11);
    std::vector<Descriptor> many(37);
    std::ranges::generate(many, [&] { return CoarseDescriptor(random, 256); });
    many[0].fill(0), many[1].fill(255);
    std::vector<Descriptor> few(4);
    std::ranges::generate(few, [&] { return CoarseDescriptor(random, 256); });
    few[1].fill(255);

    for (size_t count = 1; count <= FEW_DESCRIPTORS; ++count) {
        std::vector<const Descriptor*> queries;
        for (size_t q = 0; q < count; ++q)
            queries.push_back(&few[q]);
        std::vector<int> distances(FEW_DESCRIPTORS * many.size(), -1);
        FewToMany(queries, many, distances.data());
        for (size_t i = 0; i < many.size(); ++i)
            for (size_t q = 0; q < FEW_DESCRIPTORS; ++q)
                ASSERT_EQ(distances[FEW_DESCRIPTORS * i + q], Distance(few[q < count ? q : 0], many[i]))
                    << count << " at once, row " << i << ", place " << q;
    }
    EXPECT_EQ(Distance(few[1], many[0]), 255 * 64);
}

// Descriptors that look into the same leaves must not take each other's features, nor keep each other's from being
// found, whatever pages are accepted.
TEST_P(Lookups, ManyAtOnceFindWhatEachFindsAlone)
{
    std::mt19937 random(3);
    std::vector<Descriptor> learned(3000);
    std::ranges::generate(learned, [&] { return CoarseDescriptor(random, 6); });
    const FeatureIndex index = IndexOf(learned, 7);

    std::vector<Descriptor> queries;
    for (int i = 0; i < 60; ++i) {
        Descriptor query = learned[size_t(i * 37)];
        query[size_t(i)] ^= 0x5a;
        queries.push_back(query);
        queries.push_back(CoarseDescriptor(random, 6));
        queries.push_back(queries[size_t(i)]);
    }
    for (const FeatureIndex::PageFilter& accept : {FeatureIndex::PageFilter(), FeatureIndex::PageFilter(OddPage)}) {
        SCOPED_TRACE(accept ? "odd pages" : "every page");
        const auto together = index.Nearest(queries, 8, accept);
        ASSERT_EQ(together.size(), queries.size());
        for (size_t i = 0; i < queries.size(); ++i) {
            const auto alone = index.Nearest(std::span(&queries[i], 1), 8, accept);
            ASSERT_THAT(Found(together[i]), ElementsAreArray(Found(alone[0]))) << "query " << i;
            EXPECT_EQ(together[i].size(), 8);
        }
    }
}

// Among features as close, the one learned first is taken first, so that a search gives the same answer every time.
TEST_P(Lookups, TheClosestComeFirstAndOfThoseAsCloseTheFirstLearned)
{
    std::mt19937 random(5);
    std::vector<Descriptor> learned(500);
    std::ranges::generate(learned, [&] { return CoarseDescriptor(random, 2); });
    const FeatureIndex index = IndexOf(learned, 3);

    std::vector<Descriptor> queries(20);
    std::ranges::generate(queries, [&] { return CoarseDescriptor(random, 2); });
    queries.push_back(learned[42]);
    for (const FeatureIndex::PageFilter& accept : {FeatureIndex::PageFilter(), FeatureIndex::PageFilter(OddPage)}) {
        SCOPED_TRACE(accept ? "odd pages" : "every page");
        const auto found = index.Nearest(queries, 8, accept);
        for (size_t query = 0; query < queries.size(); ++query) {
            std::vector<std::pair<int, int>> expected;
            for (int i = 0; i < int(learned.size()); ++i) {
                if (!accept || accept(i % 3))
                    expected.emplace_back(i, Distance(queries[query], learned[size_t(i)]));
            }
            std::ranges::stable_sort(expected, {}, &std::pair<int, int>::second);
            expected.resize(8);
            EXPECT_THAT(Found(found[query]), ElementsAreArray(expected)) << "query " << query;
        }
    }
    EXPECT_EQ(Found(index.Nearest(queries, 8, {})[queries.size() - 1]).front(), std::pair(42, 0));
}

// A book of a few features: each lookup gets all accepted features closest first, however many descriptors look into
// the one leaf together and whichever pages are accepted, none at all among them.
TEST_P(Lookups, AFewFeaturesAreFoundWholeByAnyNumberOfDescriptors)
{
    std::mt19937 random(17);
    const std::vector<FeatureIndex::PageFilter> filters{{}, OddPage, [](int) { return false; }};
    for (const size_t features : {1, 2, 3, 5, 9}) {
        std::vector<Descriptor> learned(features);
        std::ranges::generate(learned, [&] { return CoarseDescriptor(random, 3); });
        const FeatureIndex index = IndexOf(learned, 2);
        for (const size_t lookups : {1, 2, 3, 4, 5, 7, 8}) {
            std::vector<Descriptor> queries(lookups);
            std::ranges::generate(queries, [&] { return CoarseDescriptor(random, 3); });
            queries.back() = learned.front();
            for (size_t filter = 0; filter < filters.size(); ++filter) {
                const auto& accept = filters[filter];
                const auto found = index.Nearest(queries, 4, accept);
                for (size_t query = 0; query < lookups; ++query) {
                    std::vector<std::pair<int, int>> expected;
                    for (int i = 0; i < int(features); ++i)
                        if (!accept || accept(i % 2))
                            expected.emplace_back(i, Distance(queries[query], learned[size_t(i)]));
                    std::ranges::stable_sort(expected, {}, &std::pair<int, int>::second);
                    expected.resize(std::min<size_t>(expected.size(), 4));
                    ASSERT_THAT(Found(found[query]), ElementsAreArray(expected))
                        << features << " features, " << lookups << " lookups, filter " << filter << ", query " << query;
                }
            }
        }
    }
}

// What a lookup finds does not depend on the lookups made before it, larger ones into another index among them, nor
// on those that another thread makes at the same time.
TEST_P(Lookups, ALookupIsNotSwayedByOthersBeforeItOrBesideIt)
{
    std::mt19937 random(23);
    std::vector<Descriptor> learned(6000);
    std::ranges::generate(learned, [&] { return CoarseDescriptor(random, 5); });
    const FeatureIndex large = IndexOf(learned, 9);
    const FeatureIndex small = IndexOf(std::vector(learned.begin(), learned.begin() + 1000), 4);
    std::vector<Descriptor> many(1500), few(40);
    std::ranges::generate(many, [&] { return CoarseDescriptor(random, 5); });
    std::ranges::generate(few, [&] { return CoarseDescriptor(random, 5); });

    const auto all = [](const FeatureIndex::NeighbourLists& lists) {
        std::vector<std::vector<std::pair<int, int>>> found;
        for (size_t i = 0; i < lists.size(); ++i)
            found.push_back(Found(lists[i]));
        return found;
    };
    const auto first = all(small.Nearest(few, 8, OddPage));
    const auto largeFirst = all(large.Nearest(many, 8, {}));
    EXPECT_EQ(all(small.Nearest(few, 8, OddPage)), first);

    std::vector<std::vector<std::pair<int, int>>> besideLarge, besideSmall;
    std::thread other([&] {
        for (int round = 0; round < 3; ++round)
            besideLarge = all(large.Nearest(many, 8, {}));
    });
    for (int round = 0; round < 20; ++round)
        besideSmall = all(small.Nearest(few, 8, OddPage));
    other.join();
    EXPECT_EQ(besideSmall, first);
    EXPECT_EQ(besideLarge, largeFirst);
}
