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
    : _colours(frame.Colours()), _known(_colours.size(), NOTHING), _scale(float(_colours.cols) / float(frame.grey.cols))
{
    const cv::Rect inside({}, _colours.size());
    std::vector<cv::Point> paperPixels;
    for (const cv::Point2f at : paper)
        if (const cv::Point pixel(at * _scale); inside.contains(pixel))
            paperPixels.push_back(pixel);
    if (paperPixels.empty())
        return;
    _paperSeen = true;
    const cv::Vec3f white = PaperColour(_colours, paperPixels);
    _balance = cv::Vec3f(1 / white[0], 1 / white[1], 1 / white[2]);
    for (const cv::Point2f corner : page)
        _outline.push_back(corner * _scale);
}

bool HandCover::Covers(cv::Point2f position) const
{
    const cv::Point pixel(position * _scale);
    return cv::Rect({}, _known.size()).contains(pixel) && IsHand(pixel);
}

// Eroded by a pixel all round, where the picture's edge does not cut it off.
bool HandCover::IsSolid(cv::Point2f position) const
{
    const cv::Point pixel(position * _scale);
    const cv::Rect inside({}, _known.size());
    if (!inside.contains(pixel))
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (const cv::Point beside = pixel + cv::Point(dx, dy); inside.contains(beside) && !IsHand(beside))
                return false;
    return true;
}

bool HandCover::IsSkin(cv::Point pixel) const
{
    uchar& known = _known(pixel);
    if (known == NOTHING)
        known = _paperSeen && IsPaleSkin(cv::Vec3f(_colours(pixel)).mul(_balance)) ? SKIN : NO_SKIN;
    return known != NO_SKIN;
}

bool HandCover::ReachesIn(cv::Point pixel) const
{
    const bool onEdge = pixel.x == 0 || pixel.y == 0 || pixel.x == _colours.cols - 1 || pixel.y == _colours.rows - 1;
    return onEdge && cv::pointPolygonTest(_outline, cv::Point2f(pixel), false) < 0;
}

// Skin is a hand where its patch, neighbours side by side or corner to corner, reaches the picture's edge outside the
// page.
bool HandCover::IsHand(cv::Point pixel) const
{
    if (!IsSkin(pixel) || _known(pixel) != SKIN)
        return _known(pixel) == HAND;

    const cv::Rect inside({}, _known.size());
    std::vector<cv::Point> patch{pixel};
    _known(pixel) = VISITED;
    bool hand = false;
    for (size_t next = 0; next < patch.size(); ++next) {
        hand = hand || ReachesIn(patch[next]);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const cv::Point beside = patch[next] + cv::Point(dx, dy);
                if (inside.contains(beside) && IsSkin(beside) && _known(beside) == SKIN)
                    _known(beside) = VISITED, patch.push_back(beside);
            }
        }
    }
    for (const cv::Point member : patch)
        _known(member) = hand ? HAND : SKIN_WITHIN;
    return hand;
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
