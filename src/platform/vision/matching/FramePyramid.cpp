#include "platform/vision/matching/FramePyramid.h"

#include "platform/vision/matching/Pictures.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace Vision {

namespace {

constexpr double WORKING_AREA = 1280 * 720;
constexpr double LARGEST_ENLARGEMENT = 1.5;
constexpr int SMALLEST_SIDE = 64;

/// Every second pixel of every second row. Of a picture blurred as the levels are, that is what cv::pyrDown makes of
/// the sharp one, and it spares blurring the picture twice.
cv::Mat EverySecondPixel(const cv::Mat1b& picture)
{
    cv::Mat1b half((picture.rows + 1) / 2, (picture.cols + 1) / 2);
    for (int y = 0; y < half.rows; ++y) {
        const uchar* from = picture[2 * y];
        uchar* to = half[y];
        for (int x = 0; x < half.cols; ++x)
            to[x] = from[2 * x];
    }
    return half;
}

} // namespace

FramePyramid::FramePyramid(const QImage& picture, const QImage& colours) : pictureSize(picture.size())
{
    if (std::min(picture.width(), picture.height()) >= SMALLEST_SIDE) {
        _colourSource = colours.isNull() ? picture : colours;
        grey = ToGrey(picture);
        const double factor = std::min(std::sqrt(WORKING_AREA / double(grey.total())), LARGEST_ENLARGEMENT);
        if (std::abs(factor - 1) > 0.1 && std::min(grey.cols, grey.rows) * factor >= SMALLEST_SIDE)
            grey = Resized(grey, factor);
    } else {
        grey = cv::Mat::zeros(SMALLEST_SIDE, SMALLEST_SIDE, CV_8U);
    }

    cv::Mat sharp = grey;
    for (size_t i = 0; i < levels.size(); ++i) {
        cv::GaussianBlur(sharp, levels[i], {5, 5}, 0);
        if (i + 1 < levels.size())
            sharp = EverySecondPixel(levels[i]);
    }
}

const std::vector<cv::Mat>& FramePyramid::Flow() const
{
    std::call_once(_flowMade, [this] {
        cv::buildOpticalFlowPyramid(levels[1], _flow, {FLOW_WINDOW, FLOW_WINDOW}, FLOW_LEVELS, true);
    });
    return _flow;
}

const cv::Mat3b& FramePyramid::Colours() const
{
    std::call_once(_coloursMade, [this] {
        _colours = _colourSource.isNull() ? cv::Mat3b(levels[2].size(), cv::Vec3b())
                                          : ToColours(_colourSource, levels[2].size());
    });
    return _colours;
}

QPointF FramePyramid::ToPicture(cv::Point2f position) const
{
    return {(position.x + 0.5) * pictureSize.width() / grey.cols,
            (position.y + 0.5) * pictureSize.height() / grey.rows};
}

} // namespace Vision
