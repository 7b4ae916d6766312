#pragma once

#include <opencv2/core.hpp>

#include <array>

namespace Vision::SquareFit {

/// Squares about as wide as a value of a table.
constexpr int SIDE = 24;
/// How far a square is moved about, in whole pixels, before what is left of the fit is taken up by slopes.
constexpr int NUDGE = 1;
/// In levels of grey: the least span from paper to print of a square that shows print.
constexpr float FAINTEST_SPAN = 10;
/// Less than a pixel's worth of blur, which evens out how each picture was resampled and saved.
constexpr double SMOOTHING = 0.6;

/// A picture smoothed a little, with its slopes and its curvature at each pixel.
struct Surface {
    cv::Mat1f grey, slopeX, slopeY, curvature;

    explicit Surface(cv::Mat1f picture);
};

/// The picture in floating point, blurred by `blur`.
cv::Mat1f Smoothed(const cv::Mat& picture, double blur = SMOOTHING);

/// Of each pixel of a square, row by row.
using Residuals = std::array<float, SIDE * SIDE>;

/// What is left of `seen` at `there`, pixel by pixel, once fitted to `printed` at `square` by the paper's grey, the
/// print's contrast, a shift of less than a pixel and blur. The contrast is bounded, so that print that is missing or
/// added is not fitted away.
Residuals Unfitted(const Surface& printed, const cv::Rect& square, const cv::Mat1f& seen, const cv::Rect& there);

/// How much of `seen` at `there` is left unfitted to `printed` at `square`: the largest mean over a spot of two by two
/// pixels.
float Unexplained(const Surface& printed, const cv::Rect& square, const cv::Mat1f& seen, const cv::Rect& there);

/// Where the square fits best on `seen`, in whole pixels, within `NUDGE` of where it is laid.
cv::Rect Nudged(const cv::Mat1f& printed, const cv::Rect& square, const cv::Mat1f& seen);

/// From the darkest to the lightest grey of the square.
float Span(const cv::Mat1f& picture, const cv::Rect& square);

} // namespace Vision::SquareFit
