#pragma once

#include "platform/vision/matching/FramePyramid.h"

#include <vector>

namespace Vision {

/// Where a hand or an arm lies over the page. In grey, a pale hand in bright light is as light and as smooth as bare
/// paper; its colour, next to the paper's, tells it apart. Print in colour has that hue only by chance, and it stays
/// within its sheet: only skin that reaches in over the picture's edge from beyond the page is taken for a hand.
class HandCover {
public:
    /// `paper` and `page` are in pixels of `frame.grey`: places where the page's paper shows, and its outline.
    HandCover(const FramePyramid& frame, const std::vector<cv::Point2f>& paper, const std::vector<cv::Point2f>& page);

    bool Covers(cv::Point2f position) const;

    /// How much of a square of the page, `side` pixels wide, it covers with skin throughout. `toFrame` takes offsets
    /// from the square's centre to `frame.grey`.
    float Share(const cv::Matx23f& toFrame, float side) const;

private:
    bool IsSolid(cv::Point2f position) const;

    cv::Mat1b _hand;
    /// A finger is skin throughout. Words printed on a box of skin colour leave only narrow lines of it between them.
    cv::Mat1b _solid;
    float _scale;
};

} // namespace Vision
