#include "platform/vision/matching/TileBlur.h"

#include "platform/vision/matching/WideVectors.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Vision {

namespace {

constexpr int SIDE = Tile::SIDE, REACH = TileBlur::REACH, SPAN = TileBlur::SPAN;
constexpr int TAPS = 2 * REACH + 1;

/// The weights of the blur in 256ths, which add up to exactly 256. Rounding each of them on its own would not; rounding
/// their running sums spreads the error as the library's own blur does.
std::array<uint16_t, TAPS> BlurWeights()
{
    const cv::Mat1d exact = cv::getGaussianKernel(TAPS, Tile::SOFTNESS, CV_64F);
    std::array<uint16_t, TAPS> weights;
    double sum = 0;
    long rounded = 0;
    for (int i = 0; i < TAPS; ++i) {
        sum += exact(i) * 256;
        const long upTo = std::lround(sum);
        weights[size_t(i)] = uint16_t(upTo - rounded);
        rounded = upTo;
    }
    return weights;
}

/// The weights are symmetric, so mirrored pixels are added before they are weighed. Sums of 256ths of pixels reach
/// 16 bits; weighed again, their high and low bytes are summed apart, so that every sum stays in 16-bit lanes.
void BlurPortably(const TileBlur::Square& square, TileBlur::Blurred& blurred)
{
    using cv::v_uint16x8;
    constexpr int lanes = v_uint16x8::nlanes;
    static const std::array weights = BlurWeights();
    std::array<v_uint16x8, REACH + 1> weight;
    for (int tap = 0; tap <= REACH; ++tap)
        weight[size_t(tap)] = cv::v_setall_u16(weights[size_t(tap)]);
    const auto weighed = [&](const auto& load) {
        v_uint16x8 sum = cv::v_mul_wrap(load(REACH), weight[REACH]);
        for (int tap = 0; tap < REACH; ++tap)
            sum += cv::v_mul_wrap(load(tap) + load(TAPS - 1 - tap), weight[size_t(tap)]);
        return sum;
    };
    // Across: in 256ths of a pixel, at most 255 * 256.
    uint16_t high[SPAN][SIDE], low[SPAN][SIDE];
    for (int y = 0; y < SPAN; ++y) {
        for (int x = 0; x < SIDE; x += lanes) {
            const v_uint16x8 sum = weighed([&](int tap) { return cv::v_load_expand(&square[y][x + tap]); });
            cv::v_store(&high[y][x], sum >> 8);
            cv::v_store(&low[y][x], sum & cv::v_setall_u16(0xff));
        }
    }
    // Down: the high and low bytes, each weighed in 256ths again.
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; x += lanes) {
            const v_uint16x8 highs = weighed([&](int tap) { return cv::v_load(&high[y + tap][x]); });
            const v_uint16x8 lows = weighed([&](int tap) { return cv::v_load(&low[y + tap][x]); });
            // In 65536ths: highs * 256 + lows, rounded; highs carry the pixel's whole part, lows a fraction that
            // rounds.
            cv::v_uint32x4 highFirst, highSecond, lowFirst, lowSecond;
            cv::v_expand(highs, highFirst, highSecond);
            cv::v_expand(lows, lowFirst, lowSecond);
            const cv::v_uint32x4 half = cv::v_setall_u32(1u << 15);
            const cv::v_uint32x4 first = ((highFirst << 8) + lowFirst + half) >> 16;
            const cv::v_uint32x4 second = ((highSecond << 8) + lowSecond + half) >> 16;
            cv::v_store(reinterpret_cast<uint16_t*>(&blurred[y][x]), cv::v_pack(first, second));
        }
    }
}

#if defined(__x86_64__)
using Sums = uint16_t[SPAN][SIDE];

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i SixteenBytes(const uchar* at)
{
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
}

/// Sixteen pixels of a row, weighed with their neighbours across.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i AcrossWidely(const uchar* row, const __m256i* weight)
{
    __m256i sum = _mm256_mullo_epi16(SixteenBytes(row + REACH), weight[REACH]);
    for (int tap = 0; tap < REACH; ++tap) {
        const __m256i pair = _mm256_adds_epu16(SixteenBytes(row + tap), SixteenBytes(row + TAPS - 1 - tap));
        sum = _mm256_adds_epu16(sum, _mm256_mullo_epi16(pair, weight[tap]));
    }
    return sum;
}

/// Sixteen sums of a row, weighed with those below it.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i DownWidely(const Sums& sums, int y, int x,
                                                                      const __m256i* weight)
{
    const auto at = [&](int tap) { return reinterpret_cast<const __m256i*>(&sums[y + tap][x]); };
    __m256i sum = _mm256_mullo_epi16(_mm256_load_si256(at(REACH)), weight[REACH]);
    for (int tap = 0; tap < REACH; ++tap) {
        const __m256i pair = _mm256_adds_epu16(_mm256_load_si256(at(tap)), _mm256_load_si256(at(TAPS - 1 - tap)));
        sum = _mm256_adds_epu16(sum, _mm256_mullo_epi16(pair, weight[tap]));
    }
    return sum;
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i RoundedWidely(__m128i highs, __m128i lows)
{
    const __m256i whole = _mm256_slli_epi32(_mm256_cvtepu16_epi32(highs), 8);
    const __m256i sum = _mm256_add_epi32(whole, _mm256_cvtepu16_epi32(lows));
    return _mm256_srli_epi32(_mm256_add_epi32(sum, _mm256_set1_epi32(1 << 15)), 16);
}

/// The portable blur's operations, sixteen lanes at a time.
[[gnu::target("avx2")]] void BlurWidely(const TileBlur::Square& square, TileBlur::Blurred& blurred)
{
    constexpr int lanes = 16;
    static const std::array weights = BlurWeights();
    __m256i weight[REACH + 1];
    for (int tap = 0; tap <= REACH; ++tap)
        weight[tap] = _mm256_set1_epi16(short(weights[size_t(tap)]));
    alignas(32) Sums high, low;
    for (int y = 0; y < SPAN; ++y) {
        for (int x = 0; x < SIDE; x += lanes) {
            const __m256i sum = AcrossWidely(&square[y][x], weight);
            _mm256_store_si256(reinterpret_cast<__m256i*>(&high[y][x]), _mm256_srli_epi16(sum, 8));
            _mm256_store_si256(reinterpret_cast<__m256i*>(&low[y][x]), _mm256_and_si256(sum, _mm256_set1_epi16(0xff)));
        }
    }
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; x += lanes) {
            const __m256i highs = DownWidely(high, y, x, weight), lows = DownWidely(low, y, x, weight);
            const __m256i first = RoundedWidely(_mm256_castsi256_si128(highs), _mm256_castsi256_si128(lows));
            const __m256i second = RoundedWidely(_mm256_extracti128_si256(highs, 1), _mm256_extracti128_si256(lows, 1));
            // Packing keeps to the halves of the vector: the second's first four land between the first's halves.
            const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(first, second), 0xd8);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(&blurred[y][x]), packed);
        }
    }
}
#endif

} // namespace

void TileBlur::Of(const Square& square, Blurred& blurred)
{
#if defined(__x86_64__)
    if (WideVectors())
        return BlurWidely(square, blurred);
#endif
    BlurPortably(square, blurred);
}

} // namespace Vision
