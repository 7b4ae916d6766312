/*
 * Slides a tile over a larger window and, for each shift down and across, adds up the products of
 * the pixels that lie over each other. The public entry picks a build by the processor's vectors,
 * and both builds share one walk over the table of shifts. That walk hands small groups of
 * neighbouring shifts to a kernel, which writes their sums straight into the table. The kernels
 * use integers alone, so the grouping cannot change a result.
 */
#include "platform/vision/matching/TileProducts.h"

#include "platform/vision/matching/WideVectors.h"

#include <opencv2/core/hal/intrin.hpp>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Vision {

namespace {

/// Row after row is added up in vector lanes, which sum only once at the end; each of the tile's vectors is loaded
/// once for all `Shifts` neighbouring lefts.
template <int Side, int Slack, int Shifts>
void PortableGroup(const typename TileProducts<Side, Slack>::Tile& tile,
                   const typename TileProducts<Side, Slack>::Window& window, int top, int left,
                   typename TileProducts<Side, Slack>::Table& table)
{
    std::array<cv::v_int32x4, Shifts> sums;
    sums.fill(cv::v_setzero_s32());
    for (int y = 0; y < Side; ++y) {
        // The farthest read ends exactly at the window's edge: at the last shift across, 2 *
        // Slack, the row's last pixel is Side + 2 * Slack - 1.
        const int16_t *printed = tile[y], *seen = &window[top + y][left];
        for (int x = 0; x < Side; x += cv::v_int16x8::nlanes) {
            const cv::v_int16x8 pixels = cv::v_load(printed + x);
            for (int shift = 0; shift < Shifts; ++shift)
                sums[shift] += cv::v_dotprod(pixels, cv::v_load(seen + x + shift));
        }
    }
    for (int shift = 0; shift < Shifts; ++shift)
        table[top][left + shift] = cv::v_reduce_sum(sums[shift]);
}

#if defined(__x86_64__)
// Folds eight lanes to four, two and one. Lanes 1 to 8 become 6, 8, 10, 12; swapping the halves
// and adding gives 16 and 20, and swapping neighbours and adding gives 36.
[[gnu::target("avx2")]] int SumOfLanes(__m256i lanes)
{
    __m128i sum = _mm_add_epi32(_mm256_castsi256_si128(lanes), _mm256_extracti128_si256(lanes, 1));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0x4e));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0xb1));
    return _mm_cvtsi128_si32(sum);
}

template <int Side, int Slack, int Shifts>
[[gnu::target("avx2")]] void WideGroup(const typename TileProducts<Side, Slack>::Tile& tile,
                                       const typename TileProducts<Side, Slack>::Window& window, int top, int left,
                                       typename TileProducts<Side, Slack>::Table& table)
{
    constexpr int lanes = 16;
    // Whole vectors only: with a remainder, the last load would run past the end of the tile's
    // row.
    static_assert(Side % lanes == 0);
    __m256i sums[Shifts];
    for (__m256i& sum : sums)
        sum = _mm256_setzero_si256();
    for (int y = 0; y < Side; ++y) {
        const int16_t *printed = tile[y], *seen = &window[top + y][left];
        for (int x = 0; x < Side; x += lanes) {
            const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(printed + x));
            for (int shift = 0; shift < Shifts; ++shift) {
                // Shifts start at any pixel, so these loads cannot count on alignment.
                const __m256i other = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(seen + x + shift));
                // Neighbouring products are added in pairs into 32-bit lanes. For a side of 32, a
                // table entry sums 1024 products, which fit an int while no value exceeds 1448 in
                // magnitude.
                sums[shift] = _mm256_add_epi32(sums[shift], _mm256_madd_epi16(pixels, other));
            }
        }
    }
    for (int shift = 0; shift < Shifts; ++shift)
        table[top][left + shift] = SumOfLanes(sums[shift]);
}

#endif

/// Four shifts at once leave enough vector registers for their sums.
struct Portable {
    static constexpr int SHIFTS = 4;
    template <int Side, int Slack, int Shifts>
    static void Group(const auto& tile, const auto& window, int top, int left, auto& table)
    {
        PortableGroup<Side, Slack, Shifts>(tile, window, top, left, table);
    }
};

#if defined(__x86_64__)
/// Twice as many registers as wide again leave room for the sums of eight shifts.
struct Wide {
    static constexpr int SHIFTS = 8;
    template <int Side, int Slack, int Shifts>
    static void Group(const auto& tile, const auto& window, int top, int left, auto& table)
    {
        WideGroup<Side, Slack, Shifts>(tile, window, top, left, table);
    }
};
#else
using Wide = Portable;
#endif

/// Row after row of shifts, in groups, and the rest of each row in one more.
template <typename Lanes, int Side, int Slack>
auto TableOf(const typename TileProducts<Side, Slack>::Tile& tile,
             const typename TileProducts<Side, Slack>::Window& window)
{
    // With a slack of 10 there are 21 shifts: the portable build takes five groups of four and one
    // more, the wide build two groups of eight and then five.
    constexpr int shifts = 2 * Slack + 1, inGroups = shifts / Lanes::SHIFTS * Lanes::SHIFTS;
    // Starts out unset; the groups and the rest together write each entry once.
    typename TileProducts<Side, Slack>::Table table;
    for (int top = 0; top < shifts; ++top) {
        for (int left = 0; left < inGroups; left += Lanes::SHIFTS)
            Lanes::template Group<Side, Slack, Lanes::SHIFTS>(tile, window, top, left, table);
        if constexpr (shifts > inGroups)
            Lanes::template Group<Side, Slack, shifts - inGroups>(tile, window, top, inGroups, table);
    }
    return table;
}

} // namespace

template <int Side, int Slack>
auto TileProducts<Side, Slack>::Portably(const Tile& tile, const Window& window) -> Table
{
    return TableOf<Portable, Side, Slack>(tile, window);
}

template <int Side, int Slack>
auto TileProducts<Side, Slack>::Widely(const Tile& tile, const Window& window) -> Table
{
    return TableOf<Wide, Side, Slack>(tile, window);
}

template <int Side, int Slack>
auto TileProducts<Side, Slack>::Of(const Tile& tile, const Window& window) -> Table
{
    return WideVectors() ? Widely(tile, window) : Portably(tile, window);
}

// The template's bodies are visible only here, so another side or slack needs its own line to
// link.
template struct TileProducts<32, 2>;
template struct TileProducts<32, 4>;
template struct TileProducts<32, 10>;

} // namespace Vision
