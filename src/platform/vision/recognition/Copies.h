#pragma once

#include <opencv2/core.hpp>

#include <vector>

namespace Vision {

struct Alignment;

/// How the learned pictures of two pages laid over the same paper of one frame are alike. The pictures are compared
/// with each other, not with the frame, so what the view adds or blurs plays no part. Square by square, each is fitted
/// to the other as far as a shift of less than a pixel, blur and a bounded change of contrast go: copies of one
/// picture, saved with other losses, scaled a little or cut a few pixels closer, then differ alike everywhere, by their
/// losses, while near twins, pages of one layout with a few other values, lines or blanks, differ in some squares far
/// more than in the rest.
struct Likeness {
    enum class Kind { Unlike, Copies, Twins };

    Kind kind = Kind::Unlike;
    /// From a's picture to b's, where they are copies or twins.
    cv::Matx23d toB;
    /// Of twins: the squares of a's picture in which they differ far more than elsewhere, the most different first.
    std::vector<cv::Rect> differing;
};

Likeness Compare(const Alignment& a, const cv::Mat& pictureOfA, const Alignment& b, const cv::Mat& pictureOfB);

/// The same for two pictures that `guess` lays over each other, from a's pixels to b's, to within a few pixels.
Likeness Compare(const cv::Mat& pictureOfA, const cv::Mat& pictureOfB, const cv::Matx23d& guess);

} // namespace Vision
