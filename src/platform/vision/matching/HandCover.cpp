#include "platform/vision/matching/HandCover.h"

#include "platform/vision/matching/Median.h"

#include <opencv2/imgproc.hpp>

namespace Vision {

namespace {

/// Of the difference between red and blue, skin has a sixth to two thirds in green (a hue of 10 to 40 degrees); a box
/// in yellow or cream has nearly all of it. Only a hand nearly as light as the paper needs its colour to be told
/// apart, and a darker desk of wood, which a box printed up to the sheet's edge would touch, is not mistaken for one.
bool IsPaleSkin(cv::Vec3f colour)
{
    const float blue = colour[0], green = colour[1], red = colour[2], warmth = red - blue;
    return blue + green + red > 3 * 0.7f && warmth > 0.12f * red && green > blue + 0.15f * warmth
           && green < blue + 0.7f * warmth;
}

cv::Vec3f PaperColour(const cv::Mat3b& colours, const std::vector<cv::Point>& paper)
{
    cv::Vec3f colour;
    for (int channel = 0; channel < 3; ++channel) {
        std::vector<uchar> values;
        for (const cv::Point at : paper)
            values.push_back(colours(at)[channel]);
        colour[channel] = std::max<float>(Median(std::move(values)), 1);
    }
    return colour;
}

} // namespace

HandCover::HandCover(const FramePyramid& frame, const std::vector<cv::Point2f>& paper,
                     const std::vector<cv::Point2f>& page)
    : _scale(float(frame.Colours().cols) / float(frame.grey.cols))
{
    const cv::Mat3b& colours = frame.Colours();
    const cv::Rect inside({}, colours.size());
    std::vector<cv::Point> paperPixels;
    for (const cv::Point2f at : paper)
        if (const cv::Point pixel(at * _scale); inside.contains(pixel))
            paperPixels.push_back(pixel);
    _hand = cv::Mat1b::zeros(colours.size());
    if (paperPixels.empty())
        return;

    const cv::Vec3f white = PaperColour(colours, paperPixels);
    const cv::Vec3f balance(1 / white[0], 1 / white[1], 1 / white[2]);
    cv::Mat1b skin(colours.size());
    for (int y = 0; y < colours.rows; ++y)
        for (int x = 0; x < colours.cols; ++x)
            skin(y, x) = IsPaleSkin(cv::Vec3f(colours(y, x)).mul(balance));

    std::vector<cv::Point2f> outline;
    for (const cv::Point2f corner : page)
        outline.push_back(corner * _scale);
    cv::Mat1i parts;
    const int count = cv::connectedComponents(skin, parts, 8, CV_32S);
    std::vector<bool> reachesIn(count, false);
    const auto edge = [&](int x, int y) {
        if (skin(y, x) && cv::pointPolygonTest(outline, cv::Point2f(float(x), float(y)), false) < 0)
            reachesIn[parts(y, x)] = true;
    };
    for (int x = 0; x < colours.cols; ++x)
        edge(x, 0), edge(x, colours.rows - 1);
    for (int y = 0; y < colours.rows; ++y)
        edge(0, y), edge(colours.cols - 1, y);
    for (int y = 0; y < colours.rows; ++y)
        for (int x = 0; x < colours.cols; ++x)
            _hand(y, x) = skin(y, x) && reachesIn[parts(y, x)];
    cv::erode(_hand, _solid, cv::Mat());
}

bool HandCover::Covers(cv::Point2f position) const
{
    const cv::Point pixel(position * _scale);
    return cv::Rect({}, _hand.size()).contains(pixel) && _hand(pixel);
}

bool HandCover::IsSolid(cv::Point2f position) const
{
    const cv::Point pixel(position * _scale);
    return cv::Rect({}, _solid.size()).contains(pixel) && _solid(pixel);
}

float HandCover::Share(const cv::Matx23f& toFrame, float side) const
{
    // Nine points, each in the middle of a ninth of the square.
    constexpr int rows = 3;
    const float step = side / rows;
    int covered = 0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            covered += IsSolid(cv::Point2f(toFrame * cv::Vec3f(float(x) * step, float(y) * step, 1)));
    return float(covered) / (rows * rows);
}

} // namespace Vision
