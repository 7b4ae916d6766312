#pragma once

#include <opencv2/core.hpp>
#include <opencv2/core/hal/intrin.hpp>

#include <array>
#include <vector>

namespace Vision {

/// Where a blob lies in its picture, how large it is and which way it faces (in radians).
struct Keypoint {
    cv::Point2f position;
    float size = 0;
    float angle = 0;
};

/// What a blob's surroundings look like: how much the brightness rises in four directions, in 4 by 4 cells.
using Descriptor = std::array<uint8_t, 64>;

struct Feature {
    Keypoint keypoint;
    Descriptor descriptor;
};

/// The sum of absolute differences, in vector lanes: a search through the index spends most of its time here.
inline int Distance(const Descriptor& a, const Descriptor& b)
{
    constexpr int lanes = cv::v_uint8x16::nlanes;
#if CV_SSE2
    // The parts are summed first and reduced across the register once.
    __m128i sum = _mm_setzero_si128();
    for (size_t i = 0; i < a.size(); i += lanes) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a.data() + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.data() + i));
        sum = _mm_add_epi64(sum, _mm_sad_epu8(x, y));
    }
    return _mm_cvtsi128_si32(_mm_add_epi32(sum, _mm_unpackhi_epi64(sum, sum)));
#else
    unsigned sum = 0;
    for (size_t i = 0; i < a.size(); i += lanes)
        sum += cv::v_reduce_sad(cv::v_load(a.data() + i), cv::v_load(b.data() + i));
    return int(sum);
#endif
}

} // namespace Vision
