#include "platform/vision/matching/FeatureIndex.h"
#include "platform/vision/matching/DescriptorDistances.h"
#include "platform/vision/matching/WideVectors.h"

#include <random>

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
