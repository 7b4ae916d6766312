#pragma once

#include <opencv2/core.hpp>

#include <functional>

namespace Vision {

/// What cv::GaussianBlur makes of `picture` (8-bit or float) in floats, with the borders repeated, to the same bits.
/// Where the processor has 256-bit vectors and fused multiply-adds, OpenCV's own build adds the kernel's taps in an
/// order we follow; ours then works through a few rows at a time, which keeps them in the cache, and reads 8-bit
/// pixels without converting the whole picture first.
/// `written`, where given, is told of each row of `blurred` once it is, in order: what is done with a row then finds
/// it still in the cache.
void BlurFloats(const cv::Mat& picture, cv::Mat& blurred, int side, float sigma,
                const std::function<void(int row)>& written = {});

} // namespace Vision
