#pragma once

#include <opencv2/core.hpp>

namespace Vision {

struct Alignment;
struct Likeness;

/// Which of two near twins a frame shows.
enum class TwinInView { First, Second, Neither };

/// Looks at the frame where the twins' pictures differ most, laid onto each page by its own alignment, and fits it
/// there to each twin's square as their pictures are fitted to each other, after both are blurred alike to the view's
/// blur. One twin is in view where it fits the frame in those squares and the other plainly does not; neither is where
/// the frame fits neither there (a third page, a pupil's notes or a hand over the squares), or where the view is too
/// blurred to tell, or the squares out of it.
TwinInView TellTwins(const Likeness& twins, const Alignment& a, const cv::Mat& pictureOfA, const Alignment& b,
                     const cv::Mat& pictureOfB);

} // namespace Vision
