#pragma once

#include <opencv2/core.hpp>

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

inline int Distance(const Descriptor& a, const Descriptor& b)
{
    int sum = 0;
#pragma GCC unroll 1 // Unrolled first, the loop is no longer recognised as a sum of absolute differences.
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum;
}

} // namespace Vision
