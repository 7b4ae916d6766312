#pragma once

#include <opencv2/core.hpp>

#include <vector>

namespace Vision {

/// A point of the page and where the camera sees it.
struct Anchor {
    cv::Point2f page;
    cv::Point2f frame;
};

using Anchors = std::vector<Anchor>;

/// How a sheet of paper lies in the frame: the plane that fits the anchors best, plus a smooth bend that follows what
/// is left over near each of them.
class PageWarp {
public:
    /// Needs two different anchors. Whatever they leave open is taken to be seen straight on.
    explicit PageWarp(std::vector<Anchor> anchors);

    /// Where the point would be if the page were flat.
    cv::Point2f OnPlane(cv::Point2f page) const;

    /// Takes small offsets from the point to the frame, bend included.
    cv::Matx23f Around(cv::Point2f page) const;

    /// How far an anchor is from where the others would put it, in pixels of the page.
    float Disagreement(size_t anchor) const;

    /// How much the bend stretches, squeezes or shears the page there: 0 on a flat one.
    float Strain(cv::Point2f page) const;

    const std::vector<Anchor>& AllAnchors() const { return _anchors; }

private:
    cv::Matx23f PlaneAround(cv::Point2f page) const;
    cv::Matx23f Around(cv::Point2f page, size_t ignored) const;

    std::vector<Anchor> _anchors;
    cv::Matx33f _plane;
    std::vector<cv::Point2f> _leftOver;
};

/// Pixels of the frame per pixel of the page; negative for a mirror image.
inline float Magnification(const cv::Matx23f& toFrame)
{
    const float area = toFrame(0, 0) * toFrame(1, 1) - toFrame(0, 1) * toFrame(1, 0);
    return std::copysign(std::sqrt(std::abs(area)), area);
}

} // namespace Vision
