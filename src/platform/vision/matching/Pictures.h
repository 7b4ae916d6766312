#pragma once

#include <QImage>

#include <opencv2/core.hpp>

#include <bit>
#include <cstring>

namespace Vision {

/// An 8-bit grey copy. Transparent parts count as white paper.
cv::Mat ToGrey(const QImage& picture);

/// A copy in blue, green and red, shrunk to `size`. Transparent parts count as white paper.
cv::Mat ToColours(const QImage& picture, cv::Size size);

cv::Mat Resized(const cv::Mat& picture, double factor);

/// Where the pixels of a patch's row lie in a picture: the offset of each one's upper left neighbour, and how far
/// across and down from it it lies. Places past the borders are moved onto them.
template <size_t SIDE>
[[gnu::always_inline]] inline void PlaceRow(const cv::Matx23f& toPicture, int row, cv::Size size, int stride,
                                            int (&offset)[SIDE], float (&across)[SIDE], float (&down)[SIDE])
{
    const float right = float(size.width) - 1.001f, bottom = float(size.height) - 1.001f;
    for (int i = 0; i < int(SIDE); ++i) {
        const float x = std::clamp(toPicture(0, 0) * i + toPicture(0, 1) * row + toPicture(0, 2), 0.f, right);
        const float y = std::clamp(toPicture(1, 0) * i + toPicture(1, 1) * row + toPicture(1, 2), 0.f, bottom);
        offset[i] = int(y) * stride + int(x);
        across[i] = x - float(int(x));
        down[i] = y - float(int(y));
    }
}

/// Fills `patch` with what lies at `toPicture` * (x, y, 1) in a grey picture. Borders repeat. Made for the patches that
/// pages are compared in: 32, 36, 40 and 52 pixels wide.
template <typename Value, size_t SIDE>
void SampleGreyPatch(const cv::Mat& picture, const cv::Matx23f& toPicture, Value (&patch)[SIDE][SIDE]);

/// Fills `patch` with what lies at `toPicture` * (x, y, 1) in a picture of `Pixel`s. Borders repeat.
template <typename Pixel, typename Value, size_t SIDE>
void SamplePatch(const cv::Mat& picture, const cv::Matx23f& toPicture, Value (&patch)[SIDE][SIDE])
{
    if constexpr (sizeof(Pixel) == 1) {
        SampleGreyPatch(picture, toPicture, patch);
        return;
    }
    const auto* pixels = picture.ptr<Pixel>();
    const int stride = int(picture.step1());
    int offset[SIDE][SIDE];
    float across[SIDE][SIDE], down[SIDE][SIDE];
    for (int row = 0; row < int(SIDE); ++row)
        PlaceRow(toPicture, row, picture.size(), stride, offset[row], across[row], down[row]);
    if constexpr (sizeof(Pixel) == 4) {
        // A blob's surroundings are seldom still in the cache. Asking for all their rows at once has them come in
        // together rather than one after another; a few places a row reach every cache line of it.
        for (int row = 0; row < int(SIDE); ++row) {
            for (int i = 0; i < int(SIDE); i += 4) {
                const Pixel* at = pixels + offset[row][i];
                __builtin_prefetch(at), __builtin_prefetch(at + stride);
            }
        }
    }
    for (int row = 0; row < int(SIDE); ++row) {
        // Three loops, so that only the look-ups in the middle run without vector instructions. Two neighbours come
        // in one load.
        Pixel pairs[2][2 * SIDE];
        for (int i = 0; i < int(SIDE); ++i) {
            const Pixel* at = pixels + offset[row][i];
            std::memcpy(&pairs[0][2 * i], at, 2 * sizeof(Pixel));
            std::memcpy(&pairs[1][2 * i], at + stride, 2 * sizeof(Pixel));
        }
        for (int i = 0; i < int(SIDE); ++i) {
            const float upper = pairs[0][2 * i] + across[row][i] * (pairs[0][2 * i + 1] - pairs[0][2 * i]);
            const float lower = pairs[1][2 * i] + across[row][i] * (pairs[1][2 * i + 1] - pairs[1][2 * i]);
            patch[row][i] = Value(upper + down[row][i] * (lower - upper) + (std::is_integral_v<Value> ? 0.5f : 0.f));
        }
    }
}

} // namespace Vision
