#include "platform/vision/matching/TileProducts.h"
#include "platform/vision/matching/WideVectors.h"

#include <gmock/gmock.h>

#include <random>

using namespace Vision;

namespace {

/// Pixels as dark and as light as pictures have them, mostly at the extremes, where sums would overflow first.
template <int Side, int Slack>
void Fill(typename TileProducts<Side, Slack>::Tile& tile, typename TileProducts<Side, Slack>::Window& window,
          unsigned seed)
{
    std::mt19937 random(seed);
    const auto pixel = [&] { return int16_t(random() % 3 == 0 ? random() % 256 : 255 * (random() % 2)); };
    for (auto& row : tile)
        std::ranges::generate(row, pixel);
    for (auto& row : window)
        std::ranges::generate(row, pixel);
}

template <int Side, int Slack>
void ExpectTheSums()
{
    using Products = TileProducts<Side, Slack>;
    static typename Products::Tile tile;
    static typename Products::Window window;
    for (unsigned seed = 0; seed < 4; ++seed) {
        Fill<Side, Slack>(tile, window, seed);
        typename Products::Table expected;
        for (int top = 0; top <= 2 * Slack; ++top) {
            for (int left = 0; left <= 2 * Slack; ++left) {
                int sum = 0;
                for (int y = 0; y < Side; ++y)
                    for (int x = 0; x < Side; ++x)
                        sum += tile[y][x] * window[top + y][left + x];
                expected[top][left] = sum;
            }
        }
        EXPECT_EQ(Products::Portably(tile, window), expected) << "slack " << Slack << ", seed " << seed;
        if (WideVectors()) {
            EXPECT_EQ(Products::Widely(tile, window), expected) << "slack " << Slack << ", seed " << seed;
        }
        EXPECT_EQ(Products::Of(tile, window), expected);
    }
}

} // namespace

// Every way of adding up must give the very same sums, or a page would be found on one processor and missed on another.
TEST(TileProducts, EveryWayGivesTheSumsAtEveryShift)
{
    ExpectTheSums<32, 2>();
    ExpectTheSums<32, 4>();
    ExpectTheSums<32, 10>();
}
