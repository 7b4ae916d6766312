#include "platform/vision/matching/PageTiles.h"

#include "platform/vision/matching/PageWarp.h"
#include "platform/vision/matching/Pictures.h"
#include "platform/vision/matching/TileProducts.h"
#include "platform/vision/matching/WideVectors.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Vision {

namespace {

constexpr int SIDE = Tile::SIDE;
constexpr int AREA = SIDE * SIDE;

/// In levels of grey.
constexpr float FAINTEST_PRINT = 4;

/// The frame around a tile, straightened, with room to shift the tile by `Slack` each way.
template <int Slack>
using Window = TileProducts<SIDE, Slack>::Window;

/// What is left of a tile without the means of its rows and columns. Any two blocks of text share their lines, and any
/// two tables their rules; only the rest tells pages apart.
Tile::Details DetailsOf(const int16_t* pixels, int stride)
{
    int rows[SIDE] = {}, columns[SIDE] = {}, total = 0;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x)
            rows[y] += pixels[y * stride + x], columns[x] += pixels[y * stride + x];
        total += rows[y];
    }
    Tile::Details details;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            details[y][x] = float(pixels[y * stride + x] * AREA - (rows[y] + columns[x]) * SIDE + total) / AREA;
    return details;
}

float Covariance(const Tile::Details& a, const Tile::Details& b)
{
    float sums[SIDE] = {};
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            sums[x] += a[y][x] * b[y][x];
    return std::accumulate(sums, sums + SIDE, 0.f) / AREA;
}

Tile::Look LookOf(const int16_t* pixels, int stride, float detailVariance)
{
    constexpr int part = SIDE / 4;
    int sum = 0, papers = 0, darkest = 255, lightest = 0;
    int16_t deepest = 255;
    for (int top = 0; top < SIDE; top += part) {
        int16_t columns[SIDE] = {};
        for (int y = top; y < top + part; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const int16_t pixel = pixels[y * stride + x];
                sum += pixel, columns[x] = std::max(columns[x], pixel), deepest = std::min(deepest, pixel);
            }
        }
        for (int left = 0; left < SIDE; left += part) {
            const int paper = *std::max_element(columns + left, columns + left + part);
            darkest = std::min(darkest, paper), lightest = std::max(lightest, paper), papers += paper;
        }
    }
    const float brightness = float(sum) / AREA + Tile::Look::BLACK_LEVEL;
    const float paper = float(papers) * part * part / AREA;
    return {brightness, std::sqrt(detailVariance) / brightness, float(lightest - darkest) / brightness,
            paper + Tile::Look::BLACK_LEVEL, std::max(paper - float(deepest), 0.f) / brightness};
}

template <int Slack>
bool Cut(const FramePyramid& frame, const cv::Matx23f& toFrame, Window<Slack>& window)
{
    const float magnification = Magnification(toFrame);
    if (!(magnification > 0.2f && magnification < 16))
        return false;
    const float reachX = (std::abs(toFrame(0, 0)) + std::abs(toFrame(0, 1))) * SIDE / 2;
    const float reachY = (std::abs(toFrame(1, 0)) + std::abs(toFrame(1, 1))) * SIDE / 2;
    if (!cv::Rect2f(reachX, reachY, frame.grey.cols - 2 * reachX, frame.grey.rows - 2 * reachY)
             .contains({toFrame(0, 2), toFrame(1, 2)}))
        return false;

    const int level = std::clamp(cvFloor(std::log2(magnification) + 0.4f), 0, int(frame.levels.size()) - 1);
    constexpr float half = (SIDE - 1) / 2.f + Slack;
    const cv::Matx33f fromCorner(1, 0, -half, 0, 1, -half, 0, 0, 1);
    SamplePatch<uchar>(frame.levels[level], toFrame * fromCorner * (1.f / float(1 << level)), window);
    return true;
}

/// Proportional to the normalised correlation of the tile with the window, at each shift.
template <int Slack>
auto Correlate(const Tile& tile, const Window<Slack>& window)
{
    constexpr int side = SIDE + 2 * Slack;

    // Tables of the sums above and to the left of each pixel.
    int sums[side + 1][side + 1] = {}, squares[side + 1][side + 1] = {};
    for (int y = 0; y < side; ++y) {
        for (int x = 0, sum = 0, square = 0; x < side; ++x) {
            sum += window[y][x], square += window[y][x] * window[y][x];
            sums[y + 1][x + 1] = sums[y][x + 1] + sum, squares[y + 1][x + 1] = squares[y][x + 1] + square;
        }
    }

    cv::Matx<float, 2 * Slack + 1, 2 * Slack + 1> scores;
    const auto score = [&](int top, int left, int product) {
        const auto box = [&](const auto& table) -> double {
            return table[top + SIDE][left + SIDE] - table[top][left + SIDE] - table[top + SIDE][left]
                   + table[top][left];
        };
        const double sum = box(sums);
        scores(top, left) = float((product - tile.mean * sum) / std::sqrt(box(squares) - sum * sum / AREA + 1));
    };
    const auto products = TileProducts<SIDE, Slack>::Of(tile.pixels, window);
    for (int top = 0; top < scores.rows; ++top) {
        for (int left = 0; left < scores.cols; ++left)
            score(top, left, products[top][left]);
    }
    return scores;
}

/// The top of the paraboloid through a peak and its eight neighbours, relative to the peak.
cv::Vec2f Summit(const cv::Matx33f& s)
{
    const float twist = (s(0, 0) + s(2, 2) - s(0, 2) - s(2, 0)) / 4;
    const cv::Matx22f curvature(s(1, 0) + s(1, 2) - 2 * s(1, 1), twist, twist, s(0, 1) + s(2, 1) - 2 * s(1, 1));
    const cv::Vec2f offset = curvature.inv() * cv::Vec2f(s(1, 0) - s(1, 2), s(0, 1) - s(2, 1)) / 2;
    return {std::clamp(offset[0], -1.f, 1.f), std::clamp(offset[1], -1.f, 1.f)};
}

/// How far the blur reaches: three times its softness.
constexpr int REACH = int(Tile::SOFTNESS * 3 + 0.5);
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

/// Beyond the edge, the picture is mirrored about its outermost pixels.
int Mirrored(int at, int size)
{
    return at < 0 ? -at : at >= size ? 2 * size - 2 - at : at;
}

/// The pixels that a tile's blur reads.
constexpr int SPAN = SIDE + 2 * REACH;
using Square = uchar[SPAN][SPAN];
using Blurred = int16_t[SIDE][SIDE];

void SquareUnder(const cv::Mat1b& picture, cv::Point corner, Square& square)
{
    const int left = corner.x - REACH;
    for (int y = 0; y < SPAN; ++y) {
        const uchar* row = picture[Mirrored(corner.y - REACH + y, picture.rows)];
        if (left >= 0 && left + SPAN <= picture.cols) {
            std::copy_n(row + left, SPAN, square[y]);
        } else {
            for (int x = 0; x < SPAN; ++x)
                square[y][x] = row[Mirrored(left + x, picture.cols)];
        }
    }
}

/// The weights are symmetric, so mirrored pixels are added before they are weighed. Sums of 256ths of pixels reach
/// 16 bits; weighed again, their high and low bytes are summed apart, so that every sum stays in 16-bit lanes.
void BlurPortably(const Square& square, Blurred& blurred)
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
[[gnu::target("avx2")]] void BlurWidely(const Square& square, Blurred& blurred)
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

/// In place, because a tile is some kilobytes large. The tile's square of the picture is blurred as cv::GaussianBlur
/// does, to the last bit, with its fixed-point weights: each pixel's sum is exact and rounded once, whichever way it is
/// added up. Most pages checked are not in view, and blurring a few tiles this way costs a fraction of what setting the
/// library's blur to work on them does.
template <auto Blur>
[[gnu::always_inline]] inline void MakeTile(const cv::Mat1b& picture, cv::Point corner, Tile& tile)
{
    Square square;
    SquareUnder(picture, corner, square);
    Blur(square, tile.pixels);
    tile.mean = double(std::accumulate(tile.pixels[0], tile.pixels[0] + AREA, 0)) / AREA;
    tile.details = DetailsOf(tile.pixels[0], SIDE);
    tile.variance = Covariance(tile.details, tile.details);
    tile.look = LookOf(tile.pixels[0], SIDE, tile.variance);
    tile.distinct = std::sqrt(tile.variance) > FAINTEST_PRINT;
}

VISION_NARROW_VECTORS void MakeTileNarrow(const cv::Mat1b& picture, cv::Point corner, Tile& tile)
{
    MakeTile<BlurPortably>(picture, corner, tile);
}

#if defined(__x86_64__)
VISION_WIDE_VECTORS void MakeTileWide(const cv::Mat1b& picture, cv::Point corner, Tile& tile)
{
    MakeTile<BlurWidely>(picture, corner, tile);
}
#endif

template <int Slack>
std::optional<Tile::Comparison> CompareWithin(const Tile& tile, const FramePyramid& frame, const cv::Matx23f& toFrame)
{
    Window<Slack> window;
    if (!Cut<Slack>(frame, toFrame, window))
        return {};

    Tile::Comparison comparison;
    cv::Point best(Slack, Slack);
    if constexpr (Slack > 0) {
        const auto scores = Correlate<Slack>(tile, window);
        const int peak = int(std::ranges::max_element(scores.val) - scores.val);
        const int x = peak % scores.cols, y = peak / scores.cols;
        if (std::abs(x - Slack) < Slack && std::abs(y - Slack) < Slack) {
            best = {x, y};
            const cv::Vec2f summit = Summit(scores.template get_minor<3, 3>(y - 1, x - 1));
            comparison.position = toFrame * cv::Vec3f(x - Slack + summit[0], y - Slack + summit[1], 1);
        }
    }

    const int16_t* pixels = &window[best.y][best.x];
    const auto seen = DetailsOf(pixels, std::size(window));
    const float variance = Covariance(seen, seen);
    // A tile without distinct print is only looked at.
    if constexpr (Slack > 0)
        comparison.likeness = Covariance(seen, tile.details) / std::sqrt(variance * tile.variance + 1e-3f);
    comparison.look = LookOf(pixels, std::size(window), variance);
    return comparison;
}

} // namespace

std::optional<Tile::Comparison> Tile::Compare(const FramePyramid& frame, const cv::Matx23f& toFrame,
                                              Search search) const
{
    if (!distinct)
        return CompareWithin<0>(*this, frame, toFrame);
    if (search == Search::Near) {
        // Where the guess is good, the best fit lies well inside a small square; only one on its edge needs more room.
        if (std::optional near = CompareWithin<2>(*this, frame, toFrame); !near || near->position)
            return near;
    }
    // A close search stays within half the distance between two lines of text, and so cannot slip to the next line.
    return search == Search::Wide ? CompareWithin<10>(*this, frame, toFrame) : CompareWithin<4>(*this, frame, toFrame);
}

PageTiles::PageTiles(cv::Mat grey, float scale) : size(grey.size()), scale(scale), _picture(std::move(grey))
{
    const cv::Point first(size.width % SIDE / 2, size.height % SIDE / 2);
    _columns = size_t((size.width - first.x) / SIDE);
    const size_t rows = size_t((size.height - first.y) / SIDE);
    _tiles.resize(_columns * rows);
    _cut.assign(_tiles.size(), false);
    _uncut = _tiles.size();
    for (size_t index = 0; index < _tiles.size(); ++index) {
        const cv::Point corner = first + SIDE * cv::Point(int(index % _columns), int(index / _columns));
        _tiles[index].centre = cv::Point2f(corner) + cv::Point2f(SIDE - 1, SIDE - 1) / 2;
    }
}

void PageTiles::Cut(const std::vector<const Tile*>& tiles) const
{
    std::vector<size_t> uncut;
    for (const Tile* tile : tiles)
        if (const size_t index = size_t(tile - _tiles.data()); !_cut[index])
            uncut.push_back(index);
    std::ranges::sort(uncut);
    uncut.erase(std::ranges::unique(uncut).begin(), uncut.end());
    for (const size_t index : uncut)
        CutTile(index);
}

const std::vector<Tile>& PageTiles::CutAll() const
{
    for (size_t index = 0; _uncut > 0 && index < _tiles.size(); ++index) {
        if (!_cut[index])
            CutTile(index);
    }
    return _tiles;
}

void PageTiles::CutTile(size_t index) const
{
    const cv::Point corner(size.width % SIDE / 2 + int(index % _columns) * SIDE,
                           size.height % SIDE / 2 + int(index / _columns) * SIDE);
#if defined(__x86_64__)
    (WideVectors() ? MakeTileWide : MakeTileNarrow)(_picture, corner, _tiles[index]);
#else
    MakeTileNarrow(_picture, corner, _tiles[index]);
#endif
    _cut[index] = true;
    if (--_uncut == 0)
        _picture.release();
}

} // namespace Vision
