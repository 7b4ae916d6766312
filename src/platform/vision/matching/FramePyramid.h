#pragma once

#include <QImage>

#include <opencv2/core.hpp>

#include <mutex>

namespace Vision {

/// A camera picture in grey, at the size the engine works in and at a few smaller ones.
struct FramePyramid {
    /// `colours` may be a smaller copy of a grey `picture` in colour.
    explicit FramePyramid(const QImage& picture, const QImage& colours = {});
    /// Leaves its levels to the next frame.
    ~FramePyramid();

    /// From a position in `grey` to one in the camera's picture, whose pixels have their centres at halves.
    QPointF ToPicture(cv::Point2f position) const;

    QSize pictureSize;
    cv::Mat grey;
    /// Slightly blurred against sensor noise; each is half as wide as the one before.
    std::array<cv::Mat, 4> levels;
    /// The second level and ever smaller ones, each with its gradients, as optical flow needs them. Made once, when
    /// the frame is first followed, and used again to follow the next.
    const std::vector<cv::Mat>& Flow() const;
    /// The picture in blue, green and red, as large as the third level: enough to tell a hand from the paper. Made
    /// when first asked for.
    const cv::Mat3b& Colours() const;

    /// The size of the patches that optical flow follows, in pixels of the second level.
    static constexpr int FLOW_WINDOW = 17;
    static constexpr int FLOW_LEVELS = 4;

private:
    QImage _colourSource;
    mutable std::once_flag _flowMade, _coloursMade;
    mutable cv::Mat3b _colours;
    mutable std::vector<cv::Mat> _flow;
};

} // namespace Vision
