/*
 * Blurs a one-channel picture with a Gaussian kernel into floats, through fused multiply-adds
 * written out here where they give OpenCV's own bits, and through cv::GaussianBlur otherwise.
 * BlurFloats first tries BlurFused, which declines unless the processor, the kernel's side, the
 * picture's size and a one-time comparison with the library allow it. BlurInRows then blurs rows
 * across into a small ring and sums the ring's rows down into the output. The order and rounding
 * of the additions are part of the result: a change to them can make the comparison fail, and the
 * work then falls to the library.
 */
#include "platform/vision/matching/FloatBlur.h"

#include "platform/vision/matching/WideVectors.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#define VISION_FUSED_BLUR 1
#endif

namespace Vision {

namespace {

using RowWritten = std::function<void(int row)>;

#ifdef VISION_FUSED_BLUR

bool Fuses()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma");
}

// Settled once, while the program's statics are set up. A blur asked for before that reads false
// and takes the library's path.
const bool fuses = Fuses();

template <typename Pixel>
[[gnu::target("avx2,fma")]] void WidenRow(const Pixel* from, float* to, int count)
{
    // Floats skip the vector loop and are copied one by one. Bytes go eight at a time while eight
    // remain, so no load runs past the row.
    int x = 0;
    if constexpr (sizeof(Pixel) == 1) {
        for (; x + 8 <= count; x += 8) {
            const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + x));
            _mm256_storeu_ps(to + x, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(bytes)));
        }
    }
    for (; x < count; ++x)
        to[x] = float(from[x]);
}

// Each sum waits for the one before it, so four vectors of pixels are summed at once.
constexpr int LANES = 8, STEP = 4 * LANES;

/// Each tap in turn, from the left.
template <int SIDE>
[[gnu::target("avx2,fma")]] void BlurRow(const float* padded, float* to, int count, const float* kernel)
{
    // Pixel x is summed from padded[x] up to padded[x + SIDE - 1], with its own value in the
    // middle, so `padded` must hold SIDE - 1 floats more than `count`.
    int x = 0;
    for (; x + STEP <= count; x += STEP) {
        const float* from = padded + x;
        __m256 a = _mm256_setzero_ps(), b = a, c = a, d = a;
#pragma GCC unroll 9
        for (int tap = 0; tap < SIDE; ++tap) {
            const __m256 weight = _mm256_set1_ps(kernel[tap]);
            a = _mm256_fmadd_ps(_mm256_loadu_ps(from + tap), weight, a);
            b = _mm256_fmadd_ps(_mm256_loadu_ps(from + tap + LANES), weight, b);
            c = _mm256_fmadd_ps(_mm256_loadu_ps(from + tap + 2 * LANES), weight, c);
            d = _mm256_fmadd_ps(_mm256_loadu_ps(from + tap + 3 * LANES), weight, d);
        }
        _mm256_storeu_ps(to + x, a);
        _mm256_storeu_ps(to + x + LANES, b);
        _mm256_storeu_ps(to + x + 2 * LANES, c);
        _mm256_storeu_ps(to + x + 3 * LANES, d);
    }
    for (; x + LANES <= count; x += LANES) {
        __m256 sum = _mm256_setzero_ps();
        for (int tap = 0; tap < SIDE; ++tap)
            sum = _mm256_fmadd_ps(_mm256_loadu_ps(padded + x + tap), _mm256_set1_ps(kernel[tap]), sum);
        _mm256_storeu_ps(to + x, sum);
    }
    // std::fma rounds once per tap, as the vector lanes do. A separate multiply and add would
    // round twice, and the last pixels of a row could differ from the library's.
    for (; x < count; ++x) {
        float sum = 0;
        for (int tap = 0; tap < SIDE; ++tap)
            sum = std::fma(padded[x + tap], kernel[tap], sum);
        to[x] = sum;
    }
}

[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256 Pair(const float* above, const float* below, int x)
{
    // The kernel is symmetric, so two rows equally far from the middle share a weight. Their sum
    // is rounded before it is multiplied, which is part of the order that must match.
    return _mm256_add_ps(_mm256_loadu_ps(above + x), _mm256_loadu_ps(below + x));
}

/// The middle first, then the rows either side of it in pairs, from the nearest.
template <int SIDE>
[[gnu::target("avx2,fma")]] void BlurColumns(const float* const* rows, float* to, int count, const float* kernel)
{
    constexpr int half = SIDE / 2;
    int x = 0;
    for (; x + STEP <= count; x += STEP) {
        const __m256 middle = _mm256_set1_ps(kernel[half]);
        __m256 a = _mm256_mul_ps(_mm256_loadu_ps(rows[half] + x), middle);
        __m256 b = _mm256_mul_ps(_mm256_loadu_ps(rows[half] + x + LANES), middle);
        __m256 c = _mm256_mul_ps(_mm256_loadu_ps(rows[half] + x + 2 * LANES), middle);
        __m256 d = _mm256_mul_ps(_mm256_loadu_ps(rows[half] + x + 3 * LANES), middle);
#pragma GCC unroll 4
        // With a side of 7 the middle is row 3, and the pairs are rows 2 and 4, 1 and 5, then 0
        // and 6, weighed by kernel[4], [5] and [6].
        for (int i = 1; i <= half; ++i) {
            const __m256 weight = _mm256_set1_ps(kernel[half + i]);
            const float *above = rows[half - i], *below = rows[half + i];
            a = _mm256_fmadd_ps(Pair(above, below, x), weight, a);
            b = _mm256_fmadd_ps(Pair(above, below, x + LANES), weight, b);
            c = _mm256_fmadd_ps(Pair(above, below, x + 2 * LANES), weight, c);
            d = _mm256_fmadd_ps(Pair(above, below, x + 3 * LANES), weight, d);
        }
        _mm256_storeu_ps(to + x, a);
        _mm256_storeu_ps(to + x + LANES, b);
        _mm256_storeu_ps(to + x + 2 * LANES, c);
        _mm256_storeu_ps(to + x + 3 * LANES, d);
    }
    for (; x + LANES <= count; x += LANES) {
        __m256 sum = _mm256_mul_ps(_mm256_loadu_ps(rows[half] + x), _mm256_set1_ps(kernel[half]));
        for (int i = 1; i <= half; ++i)
            sum = _mm256_fmadd_ps(Pair(rows[half - i], rows[half + i], x), _mm256_set1_ps(kernel[half + i]), sum);
        _mm256_storeu_ps(to + x, sum);
    }
    for (; x < count; ++x) {
        float sum = rows[half][x] * kernel[half];
        for (int i = 1; i <= half; ++i)
            sum = std::fma(rows[half - i][x] + rows[half + i][x], kernel[half + i], sum);
        to[x] = sum;
    }
}

template <int SIDE, typename Pixel>
[[gnu::target("avx2,fma")]] void BlurInRows(const cv::Mat& picture, cv::Mat1f& blurred, const cv::Mat1f& kernel,
                                            const RowWritten& written)
{
    constexpr int side = SIDE, half = SIDE / 2;
    const int width = picture.cols, height = picture.rows;
    // The rows blurred across, in a ring of as many as the kernel reaches.
    cv::Mat1f across(side, width);
    // The row sits between two margins that repeat its end pixels. For 45 pixels and a side of 7
    // that is 51 floats, with the pixels at 3 to 47.
    std::vector<float> padded(size_t(width + 2 * half));
    const auto blurAcross = [&](int y) {
        const Pixel* row = picture.ptr<Pixel>(std::clamp(y, 0, height - 1));
        WidenRow(row, padded.data() + half, width);
        std::fill_n(padded.begin(), half, padded[size_t(half)]);
        std::fill_n(padded.end() - half, half, padded[size_t(half + width - 1)]);
        BlurRow<SIDE>(padded.data(), across[(y + side) % side], width, kernel[0]);
    };
    // Rows above the picture are clamped to row 0. Only side - 1 rows are made ahead, as the loop
    // below adds the last one that each output row needs.
    for (int y = -half; y < half; ++y)
        blurAcross(y);
    std::array<const float*, SIDE> rows;
    for (int y = 0; y < height; ++y) {
        // Row y + half takes the slot of row y - half - 1, which is no longer needed. With a side
        // of 7, row 4 replaces row -3 in slot 4 when y is 1. Reading ahead of the write also lets
        // a float picture be blurred into itself: a row is overwritten only after its last read.
        blurAcross(y + half);
        for (int i = 0; i < side; ++i)
            rows[size_t(i)] = across[(y + i - half + side) % side];
        BlurColumns<SIDE>(rows.data(), blurred[y], width, kernel[0]);
        if (written)
            written(y);
    }
}

void BlurInRows(const cv::Mat& picture, cv::Mat& blurred, int side, float sigma, const RowWritten& written = {})
{
    const cv::Mat1f kernel = cv::getGaussianKernel(side, sigma, CV_32F);
    const bool bytes = picture.depth() == CV_8U;
    blurred.create(picture.size(), CV_32F);
    // The type already matches, so `out` shares the memory of `blurred` and writing to it fills
    // the caller's matrix.
    cv::Mat1f out = blurred;
    // Any side but 7 is handled as 9, so callers must pass no other.
    if (side == 7)
        bytes ? BlurInRows<7, uchar>(picture, out, kernel, written)
              : BlurInRows<7, float>(picture, out, kernel, written);
    else
        bytes ? BlurInRows<9, uchar>(picture, out, kernel, written)
              : BlurInRows<9, float>(picture, out, kernel, written);
}

/// Another build of OpenCV may add its taps in another order: ours is taken only where it comes out the same.
bool AddsAsOpenCv()
{
    // 45 columns are 32 + 8 + 5, which takes a row through the four-vector, one-vector and
    // single-pixel loops alike.
    cv::Mat1b picture(12, 45);
    cv::RNG(5).fill(picture, cv::RNG::UNIFORM, 0, 256);
    cv::Mat1f floats;
    picture.convertTo(floats, CV_32F);
    for (const auto& [side, sigma] : {std::pair(7, 1.13f), std::pair(9, 1.52f)}) {
        cv::Mat expected, ours;
        cv::GaussianBlur(floats, expected, {side, side}, sigma, sigma, cv::BORDER_REPLICATE);
        // Called directly rather than through BlurFused, which would come back here while `same`
        // in OpenCvFuses is still being set.
        BlurInRows(picture, ours, side, sigma);
        if (cv::norm(expected, ours, cv::NORM_INF) != 0)
            return false;
    }
    return true;
}

/// Whether OpenCV's own blur takes its path for 256-bit vectors with fused multiply-adds, whose order of taps ours
/// follows. It may not, though the processor has them: where its optimisations are turned off, or some are disabled.
bool OpenCvFuses()
{
    if (!(cv::useOptimized() && cv::checkHardwareSupport(CV_CPU_AVX2) && cv::checkHardwareSupport(CV_CPU_FMA3)))
        return false;
    // The comparison runs once, at the first call that gets this far. The switches above are asked
    // anew each time, since cv::setUseOptimized can change them while the program runs.
    static const bool same = AddsAsOpenCv();
    return same;
}

/// Where the processor lets us add the taps as OpenCV does.
bool BlurFused(const cv::Mat& picture, cv::Mat& blurred, int side, float sigma, const RowWritten& written)
{
    // A picture of bytes blurred into itself is read before the floats replace it.
    if (!(fuses && WideVectors()) || (side != 7 && side != 9) || picture.rows < side || picture.cols < side
        || (picture.depth() == CV_8U && picture.data == blurred.data) || !OpenCvFuses())
        return false;
    BlurInRows(picture, blurred, side, sigma, written);
    return true;
}

#else

bool BlurFused(const cv::Mat&, cv::Mat&, int, float, const RowWritten&)
{
    return false;
}

#endif

} // namespace

void BlurFloats(const cv::Mat& picture, cv::Mat& blurred, int side, float sigma, const RowWritten& written)
{
    CV_Assert(picture.channels() == 1 && (picture.depth() == CV_8U || picture.depth() == CV_32F) && side % 2 == 1);
    if (BlurFused(picture, blurred, side, sigma, written))
        return;
    if (picture.depth() == CV_32F) {
        cv::GaussianBlur(picture, blurred, {side, side}, sigma, sigma, cv::BORDER_REPLICATE);
    } else {
        // Converted before blurring, because the library would round a blur of bytes to bytes.
        cv::Mat floats;
        picture.convertTo(floats, CV_32F);
        cv::GaussianBlur(floats, blurred, {side, side}, sigma, sigma, cv::BORDER_REPLICATE);
    }
    // The rows are reported in the same order as on the other path, but only after the whole blur.
    // There, later rows are not yet written when `written` is called, so it must not read beyond
    // its own row.
    if (written)
        for (int y = 0; y < blurred.rows; ++y)
            written(y);
}

} // namespace Vision
