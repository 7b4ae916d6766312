#pragma once

#include <QImage>

#include <opencv2/core.hpp>

namespace Vision {

/// A camera picture in grey, at the size the engine works in and at a few smaller ones.
struct FramePyramid {
    explicit FramePyramid(const QImage& picture);

    /// From a position in `grey` to one in the camera's picture, whose pixels have their centres at halves.
    QPointF ToPicture(cv::Point2f position) const;

    QSize pictureSize;
    cv::Mat grey;
    /// Slightly blurred against sensor noise; each is half as wide as the one before.
    std::array<cv::Mat, 4> levels;
};

} // namespace Vision
