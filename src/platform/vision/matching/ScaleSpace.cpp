#include "platform/vision/matching/ScaleSpace.h"

#include "platform/vision/matching/FloatBlur.h"
#include "platform/vision/matching/WideVectors.h"

#include <opencv2/imgproc.hpp>

#include <bit>
#include <cstring>
#include <numeric>
#include <optional>
#include <ranges>

namespace Vision {

namespace {

constexpr int LAYERS_PER_OCTAVE = 2;
constexpr float FINEST_BLUR = 1.6f;
constexpr int MARGIN = 4;
constexpr int SMALLEST_SIDE = 32;
constexpr float NEIGHBOURHOOD_SIDE = 48;
/// As a share of the picture's brightness. Anything fainter is sensor noise.
constexpr float FAINTEST_BLOB = 0.008f;

float BlurOf(float layer)
{
    return FINEST_BLUR * std::exp2(layer / LAYERS_PER_OCTAVE);
}

void Blur(const cv::Mat& picture, cv::Mat& blurred, float from, float to,
          const std::function<void(int row)>& written = {})
{
    const float sigma = std::sqrt(to * to - from * from);
    BlurFloats(picture, blurred, 2 * cvCeil(2.5f * sigma) + 1, sigma, written);
}

void TakeEveryOtherPixel(const cv::Mat& picture, cv::Mat& half)
{
    cv::resize(picture(cv::Rect(0, 0, picture.cols & ~1, picture.rows & ~1)), half, {}, 0.5, 0.5, cv::INTER_NEAREST);
}

void HessianRow(const cv::Mat& layer, int y, float* __restrict response)
{
    const float *above = layer.ptr<float>(y - 1), *row = layer.ptr<float>(y), *below = layer.ptr<float>(y + 1);
    for (int x = 1, end = layer.cols - 1; x < end; ++x) {
        const float xx = row[x - 1] + row[x + 1] - 2 * row[x];
        const float yy = above[x] + below[x] - 2 * row[x];
        const float xy = (above[x - 1] + below[x + 1] - above[x + 1] - below[x - 1]) / 4;
        response[x] = xx * yy - xy * xy;
    }
}

float PeakOffset(float before, float peak, float after)
{
    return (after - before) / (2 * (2 * peak - before - after));
}

/// Looks for the peaks of a layer a few rows at a time, while the rows around them are still in the cache.
struct PeakSearch {
    PeakSearch(const cv::Mat& layer, int octave, float blur, float faintest, std::vector<Blob>& blobs)
        : layer(layer), octave(octave), blur(blur), threshold(std::pow(faintest / (blur * blur), 2.f)), blobs(blobs),
          rows(3, layer.cols, 0.f), above(rows[0]), row(rows[1]), below(rows[2]),
          // A word of zeros past the end, so that the last pixels are looked through as a whole word too.
          peaks(size_t(layer.cols) + sizeof(uint64_t))
    {}
    /// Never copied: it points into its own rows.
    PeakSearch(const PeakSearch&) = delete;
    PeakSearch& operator=(const PeakSearch&) = delete;

    const cv::Mat& layer;
    const int octave;
    const float blur, threshold;
    std::vector<Blob>& blobs;
    cv::Mat1f rows;
    float *above, *row, *below;
    std::vector<uint8_t> peaks;
    /// The row looked through next.
    int next = MARGIN;
};

/// Looks through the rows of the layer up to `last`, which must be blurred two rows further.
void LookThrough(PeakSearch& search, int last)
{
    const cv::Mat& layer = search.layer;
    last = std::min(last, layer.rows - MARGIN - 1);
    if (search.next > last)
        return;
    // Copies, which the bytes written cannot change.
    float *above = search.above, *row = search.row, *below = search.below;
    const float threshold = search.threshold;
    uint8_t* const peaks = search.peaks.data();
    if (search.next == MARGIN) {
        HessianRow(layer, MARGIN - 1, above);
        HessianRow(layer, MARGIN, row);
    }
    // Its first byte is a word's lowest.
    static_assert(std::endian::native == std::endian::little);
    const int end = layer.cols - MARGIN;
    for (int y = search.next; y <= last; ++y) {
        HessianRow(layer, y + 1, below);
        for (int x = MARGIN; x < end; ++x) {
            using std::max;
            const float rival = max(max(max(above[x - 1], above[x]), max(above[x + 1], row[x - 1])),
                                    max(max(row[x + 1], below[x - 1]), max(below[x], max(below[x + 1], threshold))));
            peaks[size_t(x)] = row[x] > rival;
        }
        // Peaks are rare: a word of pixels is passed over at once.
        for (int x = MARGIN; x < end; x += int(sizeof(uint64_t))) {
            uint64_t word;
            std::memcpy(&word, &peaks[size_t(x)], sizeof word);
            for (; word != 0; word &= word - 1) {
                const int at = x + std::countr_zero(word) / 8;
                const cv::Point2f position(at + PeakOffset(row[at - 1], row[at], row[at + 1]),
                                           y + PeakOffset(above[at], row[at], below[at]));
                search.blobs.push_back(
                    {&layer, search.octave, position, search.blur, std::sqrt(row[at]) * search.blur * search.blur});
            }
        }
        std::tie(above, row, below) = std::tuple(row, below, above);
    }
    std::tie(search.above, search.row, search.below) = std::tuple(above, row, below);
    search.next = last + 1;
}

VISION_NARROW_VECTORS void LookThroughNarrow(PeakSearch& search, int last)
{
    LookThrough(search, last);
}

VISION_WIDE_VECTORS void LookThroughWide(PeakSearch& search, int last)
{
    LookThrough(search, last);
}

/// Sorts keys by their bits from `lowest` up. Positive floats are ordered as their bits are, and sort so by a few
/// passes over a byte of them each: many times faster than by comparing. Keys as high come in the order they had.
template <typename Key>
void SortByBits(std::vector<Key>& keys, int lowest)
{
    std::vector<Key> sorted(keys.size());
    for (int shift = lowest; shift < int(8 * sizeof(Key)); shift += 8) {
        std::array<size_t, 257> starts{};
        for (const Key key : keys)
            ++starts[((key >> shift) & 0xff) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (const Key key : keys)
            sorted[starts[(key >> shift) & 0xff]++] = key;
        keys.swap(sorted);
    }
}

/// The indices of the blobs, the strongest first, and of two as strong the one found first.
std::vector<uint32_t> StrongestFirst(const std::vector<Blob>& blobs)
{
    std::vector<uint64_t> keys(blobs.size());
    for (size_t i = 0; i < blobs.size(); ++i)
        keys[i] = uint64_t(~std::bit_cast<uint32_t>(blobs[i].strength)) << 32 | i;
    SortByBits(keys, 32);
    std::vector<uint32_t> indices(blobs.size());
    std::ranges::transform(keys, indices.begin(), [](uint64_t key) { return uint32_t(key); });
    return indices;
}

} // namespace

void ScaleSpace::Build(const cv::Mat& grey)
{
    static_assert(LAYERS_PER_OCTAVE >= 2);
    _faintest = FAINTEST_BLOB * float(cv::mean(grey)[0] + 20);
    const size_t count = std::bit_width(unsigned(std::min(grey.cols, grey.rows) / SMALLEST_SIDE));
    _sources.resize(count);
    _octaves.resize(count, std::vector<cv::Mat>(LAYERS_PER_OCTAVE));
    _peaks.resize(count * LAYERS_PER_OCTAVE);
    const auto lookThrough = WideVectors() ? LookThroughWide : LookThroughNarrow;
    for (size_t octave = 0; octave < count; ++octave) {
        if (octave > 0)
            TakeEveryOtherPixel(_octaves[octave - 1].back(), _sources[octave]);

        auto& layers = _octaves[octave];
        Blur(octave == 0 ? grey : _sources[octave], layers[0], octave == 0 ? 0.5f : BlurOf(LAYERS_PER_OCTAVE - 1) / 2,
             FINEST_BLUR);
        // Each layer is looked through while the next is blurred from it, the last while it is blurred itself.
        for (int layer = 1; layer < LAYERS_PER_OCTAVE; ++layer) {
            // Made before it is blurred, which fills it in place, so that its search knows its size.
            layers[layer].create(layers[layer - 1].size(), CV_32F);
            const auto peaksOf = [&](int index) -> std::vector<Blob>& {
                auto& peaks = _peaks[octave * LAYERS_PER_OCTAVE + size_t(index)];
                peaks.clear();
                return peaks;
            };
            PeakSearch source(layers[layer - 1], int(octave), BlurOf(float(layer - 1)), _faintest, peaksOf(layer - 1));
            std::optional<PeakSearch> last;
            if (layer == LAYERS_PER_OCTAVE - 1)
                last.emplace(layers[layer], int(octave), BlurOf(float(layer)), _faintest, peaksOf(layer));
            Blur(layers[layer - 1], layers[layer], BlurOf(layer - 1), BlurOf(layer), [&](int row) {
                lookThrough(source, row + 2);
                if (last)
                    lookThrough(*last, row - 2);
            });
            lookThrough(source, INT_MAX);
            if (last)
                lookThrough(*last, INT_MAX);
        }
    }
    Rank();
}

void ScaleSpace::Rank()
{
    _ranked.clear();
    for (int octave = 0; octave < int(_octaves.size()); ++octave) {
        for (int index = 0; index < LAYERS_PER_OCTAVE; ++index) {
            const cv::Mat& layer = _octaves[octave][index];
            // Only the ranked copies are kept: the lists of a large page's layers would stay with every thread.
            const std::vector<Blob> blobs = std::move(_peaks[size_t(octave * LAYERS_PER_OCTAVE + index)]);

            // Strong and large blobs move up, because they are the ones that are found again.
            const float side = NEIGHBOURHOOD_SIDE * BlurOf(index) / FINEST_BLUR;
            cv::Mat1f taken(int(layer.rows / side) + 1, int(layer.cols / side) + 1, 0.f);
            for (const uint32_t i : StrongestFirst(blobs)) {
                const Blob& blob = blobs[i];
                const float rank = ++taken(int(blob.position.y / side), int(blob.position.x / side));
                _ranked.emplace_back(rank / std::sqrt(blob.strength * blob.size * float(1 << octave)), blob);
            }
        }
    }
    std::vector<uint32_t> ranks(_ranked.size());
    std::ranges::transform(_ranked, ranks.begin(),
                           [](const auto& ranked) { return std::bit_cast<uint32_t>(ranked.first); });
    SortByBits(ranks, 0);
    _ranks.resize(ranks.size());
    std::ranges::transform(ranks, _ranks.begin(), [](uint32_t rank) { return std::bit_cast<float>(rank); });
}

std::vector<Blob> ScaleSpace::Blobs(size_t skipped, size_t limit) const
{
    const auto cut = [&](size_t count) {
        return count < _ranks.size() ? _ranks[count] : std::numeric_limits<float>::max();
    };
    const float least = skipped == 0 ? std::numeric_limits<float>::lowest() : cut(skipped), most = cut(limit);
    std::vector<Blob> chosen;
    for (const auto& [rank, blob] : _ranked)
        if (rank >= least && rank < most)
            chosen.push_back(blob);
    return chosen;
}

} // namespace Vision
