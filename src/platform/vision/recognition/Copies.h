#pragma once

#include <opencv2/core.hpp>

namespace Vision {

struct Alignment;

/// Whether two pages laid over the same paper of one frame are copies of one picture: saved with other losses, scaled
/// a little, or cut a few pixels closer. The pictures, as they were learned, are compared with each other, not with
/// the frame, so what the view adds or blurs plays no part. Square by square, each is fitted to the other as far as a
/// shift of less than a pixel, blur and a bounded change of contrast go: copies then differ alike everywhere, by their
/// losses, while near twins, pages of one layout with a few other values, lines or blanks, differ in some squares far
/// more than in the rest.
bool AreCopies(const Alignment& a, const cv::Mat& pictureOfA, const Alignment& b, const cv::Mat& pictureOfB);

/// The same for two pictures that `guess` lays over each other, from a's pixels to b's, to within a few pixels.
bool AreCopies(const cv::Mat& pictureOfA, const cv::Mat& pictureOfB, const cv::Matx23d& guess);

} // namespace Vision
