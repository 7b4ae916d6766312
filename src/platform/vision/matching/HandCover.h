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
    /// What is known of a pixel. Most frames show no hand, so a pixel is looked at only when it is asked about,
    /// together with the patch of skin that it lies in.
    enum Known : uchar { NOTHING, NO_SKIN, SKIN, VISITED, SKIN_WITHIN, HAND };

    /// A finger is skin throughout. Words printed on a box of skin colour leave only narrow lines of it between them.
    bool IsSolid(cv::Point2f position) const;
    bool IsHand(cv::Point pixel) const;
    bool IsSkin(cv::Point pixel) const;
    bool ReachesIn(cv::Point pixel) const;

    cv::Mat3b _colours;
    cv::Vec3f _balance;
    std::vector<cv::Point2f> _outline;
    bool _paperSeen = false;
    mutable cv::Mat1b _known;
    float _scale;
};

} // namespace Vision
