#pragma once

#include <opencv2/core.hpp>

namespace Vision {

struct Alignment;

/// Whether two pages laid over the same paper of one frame are copies of one picture: saved with other losses, or cut a
/// few pixels closer. The pictures, as they were learned, are compared with each other, not with the frame, so what
/// the view adds or blurs plays no part: copies agree in every square that shows print, while near twins, pages of one
/// layout with a few other values, lines or blanks, differ in some.
bool AreCopies(const Alignment& a, const cv::Mat& pictureOfA, const Alignment& b, const cv::Mat& pictureOfB);

} // namespace Vision
