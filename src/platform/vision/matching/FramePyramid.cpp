#include "platform/vision/matching/FramePyramid.h"

#include "platform/vision/matching/Pictures.h"

#include <opencv2/imgproc.hpp>

namespace Vision {

namespace {

constexpr double WORKING_AREA = 1280 * 720;
constexpr double LARGEST_ENLARGEMENT = 1.5;
constexpr int SMALLEST_SIDE = 64;

} // namespace

FramePyramid::FramePyramid(const QImage& picture) : pictureSize(picture.size())
{
    if (std::min(picture.width(), picture.height()) >= SMALLEST_SIDE) {
        grey = ToGrey(picture);
        const double factor = std::min(std::sqrt(WORKING_AREA / double(grey.total())), LARGEST_ENLARGEMENT);
        if (std::abs(factor - 1) > 0.1 && std::min(grey.cols, grey.rows) * factor >= SMALLEST_SIDE)
            grey = Resized(grey, factor);
    } else {
        grey = cv::Mat::zeros(SMALLEST_SIDE, SMALLEST_SIDE, CV_8U);
    }

    cv::Mat sharp = grey;
    for (cv::Mat& level : levels) {
        cv::GaussianBlur(sharp, level, {5, 5}, 0);
        cv::pyrDown(cv::Mat(sharp), sharp);
    }
}

QPointF FramePyramid::ToPicture(cv::Point2f position) const
{
    return {(position.x + 0.5) * pictureSize.width() / grey.cols,
            (position.y + 0.5) * pictureSize.height() / grey.rows};
}

} // namespace Vision
