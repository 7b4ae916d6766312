/*
 * Turns blobs found in a scale space into features that can be compared by the sum of absolute
 * differences. For each blob, a grid of gradients is sampled upright to find the ways it faces;
 * then, for each of those angles, a wider grid turned by that angle is sampled and summed into 64
 * bytes. Because the second grid turns with the blob, the descriptor changes little when the
 * picture is rotated. A blob may yield several features or none, so a limit on blobs does not
 * limit features.
 */
#include "platform/vision/matching/FeatureExtraction.h"

#include "platform/vision/matching/Pictures.h"
#include "platform/vision/matching/ScaleSpace.h"
#include "platform/vision/matching/WideVectors.h"

#include <opencv2/core/hal/hal.hpp>

#include <numbers>

namespace Vision {

namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr int SIDE = 16;
constexpr int CELLS = 4;
constexpr int ANGLE_BINS = 24;
constexpr float LIKELY_PEAK = 0.8f;

// Between the points of a grid, in blob sizes.
constexpr float ANGLE_SPACING = 0.9f;
// Sixteen steps of 1.2 cover 19.2 blob sizes, against 14.4 for the grid that finds the angle.
constexpr float DESCRIPTOR_SPACING = 1.2f;

struct Gradients {
    float x[SIDE][SIDE];
    float y[SIDE][SIDE];
};

/// The gradients on a turned grid around the blob.
Gradients GradientsAround(const Blob& blob, float angle, float spacing)
{
    // The shift in the matrix puts sample [8][8] on the blob's centre whatever the angle. One
    // sample more than SIDE is taken each way, as a gradient needs the four corners around it.
    const float c = spacing * blob.size * std::cos(angle), s = spacing * blob.size * std::sin(angle);
    constexpr float half = SIDE / 2.f;
    float patch[SIDE + 1][SIDE + 1];
    SamplePatch<float>(*blob.layer, {c, -s, blob.position.x - half * (c - s), s, c, blob.position.y - half * (s + c)},
                       patch);
    Gradients gradients;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // The two diagonal differences add up to the change along the grid's x axis and
            // subtract to that along y, so both are measured relative to the grid's angle.
            const float falling = patch[y + 1][x + 1] - patch[y][x], rising = patch[y][x + 1] - patch[y + 1][x];
            gradients.x[y][x] = falling + rising;
            gradients.y[y][x] = falling - rising;
        }
    }
    return gradients;
}

std::array<float, ANGLE_BINS> AngleHistogram(const Gradients& gradients)
{
    constexpr int count = SIDE * SIDE;
    static const auto window = [] {
        std::array<float, count> weights;
        for (int i = 0; i < count; ++i) {
            // The weight falls to zero at 8 steps from the centre, so the grid's corners do not
            // count and the window is round, favouring no direction.
            const float radius = std::hypot(i % SIDE - (SIDE - 1) / 2.f, i / SIDE - (SIDE - 1) / 2.f) / (SIDE / 2.f);
            weights[i] = std::max(0.f, 1 - radius * radius);
        }
        return weights;
    }();

    float angles[count], lengths[count];
    cv::hal::fastAtan32f(gradients.y[0], gradients.x[0], angles, count, false);
    cv::hal::magnitude32f(gradients.x[0], gradients.y[0], lengths, count);
    std::array<float, ANGLE_BINS> raw{}, smooth;
    // Bins are centred on multiples of 15 degrees. An angle of 355 degrees gives 23.67, rounds to
    // 24 and wraps to bin 0.
    for (int i = 0; i < count; ++i)
        raw[unsigned(angles[i] * (ANGLE_BINS / FULL_TURN) + 0.5f) % ANGLE_BINS] += lengths[i] * window[i];
    const auto at = [&](int bin) { return raw[(bin + ANGLE_BINS) % ANGLE_BINS]; };
    for (int bin = 0; bin < ANGLE_BINS; ++bin)
        smooth[bin] = 6 * at(bin) + 4 * (at(bin - 1) + at(bin + 1)) + at(bin - 2) + at(bin + 2);
    return smooth;
}

// Finds the local peaks of the histogram and refines each with a parabola through its neighbours.
// With 6, 10 and 8 around bin 3, the peak lies at 3.17 bins, or 47.5 degrees.
std::vector<float> Angles(const Blob& blob, Facing facing)
{
    const auto histogram = AngleHistogram(GradientsAround(blob, 0, ANGLE_SPACING));
    const float least = std::ranges::max(histogram) * (facing == Facing::Strongest ? 1.f : LIKELY_PEAK);
    std::vector<float> angles;
    for (int bin = 0; bin < ANGLE_BINS; ++bin) {
        const float before = histogram[(bin + ANGLE_BINS - 1) % ANGLE_BINS], after = histogram[(bin + 1) % ANGLE_BINS];
        const float peak = histogram[bin];
        // The uneven comparisons give two equal neighbouring bins one peak rather than two, and
        // keep the divisor below above zero. A flat histogram has no peak, so its blob is dropped.
        if (peak >= least && peak > before && peak >= after)
            angles.push_back((bin + (after - before) / (2 * (2 * peak - before - after))) * FULL_TURN / ANGLE_BINS);
    }
    return angles;
}

/// How much each row (or column) of the grid counts for each cell. CELLS overlap, so small shifts change little.
constexpr auto CELL_WEIGHTS = [] {
    std::array<std::array<float, SIDE>, CELLS> weights{};
    for (int cell = 0; cell < CELLS; ++cell) {
        for (int i = 0; i < SIDE; ++i) {
            // Cell centres lie 4 rows apart. Row 5 is at 1.375 cells, so it counts 0.125 for cell
            // 0 and 0.875 for cell 1.
            const float offset = (i + 0.5f) * CELLS / SIDE - (cell + 0.5f);
            weights[cell][i] = std::max(0.f, 1 - std::max(offset, -offset));
        }
    }
    return weights;
}();

/// The rows (or columns) that count for each cell at all, first and past the last: the others would add only zeros.
constexpr auto CELL_SPANS = [] {
    std::array<std::pair<int, int>, CELLS> spans{};
    for (int cell = 0; cell < CELLS; ++cell) {
        const auto& weights = CELL_WEIGHTS[cell];
        const auto counts = [](float weight) { return weight != 0; };
        spans[cell] = {int(std::ranges::find_if(weights, counts) - weights.begin()),
                       int(weights.rend() - std::ranges::find_if(weights | std::views::reverse, counts))};
    }
    return spans;
}();

// Sums rows into bands first and then columns into cells, which gives the same sums as weighting
// both at once with less work. Rising and falling gradients are kept apart so that they cannot
// cancel out. The order of band, direction and cell fixes what each byte means, so descriptors are
// comparable only if made with the same order.
Descriptor Describe(const Gradients& gradients)
{
    float bands[CELLS][4][SIDE] = {};
    for (int band = 0; band < CELLS; ++band) {
        for (int y = CELL_SPANS[band].first; y < CELL_SPANS[band].second; ++y) {
            const float weight = CELL_WEIGHTS[band][y];
            for (int x = 0; x < SIDE; ++x) {
                bands[band][0][x] += weight * std::max(gradients.x[y][x], 0.f);
                bands[band][1][x] += weight * std::max(-gradients.x[y][x], 0.f);
                bands[band][2][x] += weight * std::max(gradients.y[y][x], 0.f);
                bands[band][3][x] += weight * std::max(-gradients.y[y][x], 0.f);
            }
        }
    }

    std::array<float, Descriptor().size()> sums{};
    auto sum = sums.begin();
    for (const auto& band : bands)
        for (const auto& direction : band)
            for (int cell = 0; cell < CELLS; ++cell) {
                const auto [first, end] = CELL_SPANS[cell];
                const auto& weights = CELL_WEIGHTS[cell];
                *sum++ = std::inner_product(weights.begin() + first, weights.begin() + end, direction + first, 0.f);
            }

    // Square roots keep a few strong edges from outweighing everything else.
    const float total = std::accumulate(sums.begin(), sums.end(), 1e-6f);
    // Dividing by the total removes the effect of contrast. An even share of 1/64 becomes 87, and
    // shares above about 13% are capped at 255. The tiny start value of the total keeps a flat
    // patch from dividing by zero.
    Descriptor descriptor;
    std::ranges::transform(sums, descriptor.begin(),
                           [&](float value) { return uint8_t(std::min(255.f, 700 * std::sqrt(value / total))); });
    return descriptor;
}

std::vector<Feature> Describe(const std::vector<Blob>& blobs, Facing facing)
{
    std::vector<Feature> features;
    for (const Blob& blob : blobs) {
        // Sampling uses the coordinates of the blob's own layer; only the keypoint is scaled to
        // the full picture. In octave 2, position (10, 5) becomes (40, 20).
        const auto scale = float(1 << blob.octave);
        for (const float angle : Angles(blob, facing))
            features.push_back({{blob.position * scale, blob.size * scale, angle},
                                Describe(GradientsAround(blob, angle, DESCRIPTOR_SPACING))});
    }
    return features;
}

VISION_NARROW_VECTORS std::vector<Feature> DescribeNarrow(const std::vector<Blob>& blobs, Facing facing)
{
    return Describe(blobs, facing);
}

VISION_WIDE_VECTORS std::vector<Feature> DescribeWide(const std::vector<Blob>& blobs, Facing facing)
{
    return Describe(blobs, facing);
}

} // namespace

std::vector<Feature> ExtractFeatures(const cv::Mat& grey, size_t blobLimit, Facing facing)
{
    // Kept per thread and rebuilt on each call, so threads do not share it. The features returned
    // are plain values that do not refer to it.
    thread_local ScaleSpace space;
    space.Build(grey);
    return ExtractFeatures(space, 0, blobLimit, facing);
}

std::vector<Feature> ExtractFeatures(const ScaleSpace& space, size_t skipped, size_t limit, Facing facing)
{
    const std::vector<Blob> blobs = space.Blobs(skipped, limit);
    return WideVectors() ? DescribeWide(blobs, facing) : DescribeNarrow(blobs, facing);
}

} // namespace Vision
