#include "platform/vision/recognition/Copies.h"

#include "platform/vision/matching/Alignment.h"
#include "platform/vision/matching/Median.h"
#include "platform/vision/matching/SquareFit.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace Vision {

namespace {

using namespace SquareFit;

/// A page that shares only part of another's picture is not a copy of it.
constexpr double LEAST_SHARED = 0.85;
/// How far the frame's two alignments may leave the pictures apart, in their pixels.
constexpr int SLACK = 3;
/// In levels of grey: less is bare paper.
constexpr double FAINTEST_PRINT = 4;
/// In levels of grey: the least difference that counts as a copy's own, however clean both pictures are.
constexpr float LEAST_TYPICAL_DIFFERENCE = 5;
/// Copies differ alike all over, by their losses; a value that differs stands out of the rest. Copies of pages of
/// manuals, saved coarsely, scaled or cut closer, differ in their worst square by up to 5 times their median square,
/// mostly by less than 3; twins in one digit by 7.
constexpr float MOST_OUTSTANDING = 5;
constexpr size_t MOST_CORRESPONDENCES = 100;
constexpr size_t MOST_LOCATED_TILES = 32;
constexpr size_t FEWEST_LOCATED_TILES = 8;

/// Where the alignment's anchors lie on the page's picture.
std::vector<Anchor> AnchorsOn(const Alignment& alignment, const cv::Mat& picture)
{
    std::vector anchors = alignment.warp.AllAnchors();
    // The alignment may be of tiles cut from a smaller copy of the picture: resizing kept the outer edges of the pixels
    // where they were.
    const float x = float(picture.cols) / float(alignment.page->size.width);
    const float y = float(picture.rows) / float(alignment.page->size.height);
    for (Anchor& anchor : anchors)
        anchor.page = {(anchor.page.x + 0.5f) * x - 0.5f, (anchor.page.y + 0.5f) * y - 0.5f};
    return anchors;
}

cv::Point2f Moved(const cv::Matx23d& affine, cv::Point2f point)
{
    const cv::Vec2d moved = affine * cv::Vec3d(point.x, point.y, 1);
    return {float(moved[0]), float(moved[1])};
}

/// Whether `toPicture` lays the square wholly over the picture.
bool IsOver(const cv::Mat& picture, const cv::Matx23d& toPicture, const cv::Rect& square)
{
    const cv::Rect2f within(0, 0, float(picture.cols - 1), float(picture.rows - 1));
    const float left = float(square.x), top = float(square.y);
    const float right = float(square.br().x - 1), bottom = float(square.br().y - 1);
    return std::ranges::all_of(
        std::initializer_list<cv::Point2f>{{left, top}, {right, top}, {right, bottom}, {left, bottom}},
        [&](cv::Point2f corner) { return within.contains(Moved(toPicture, corner)); });
}

/// The squares of a picture, `SIDE` wide and half as far apart.
std::vector<cv::Rect> Squares(const cv::Mat& picture)
{
    std::vector<cv::Rect> squares;
    for (int top = 0; top + SIDE <= picture.rows; top += SIDE / 2)
        for (int left = 0; left + SIDE <= picture.cols; left += SIDE / 2)
            squares.emplace_back(left, top, SIDE, SIDE);
    return squares;
}

/// How much of a's picture `toB` lays over b's.
double ShareOver(const cv::Mat& a, const cv::Mat& b, const cv::Matx23d& toB)
{
    const std::vector squares = Squares(a);
    const auto over = std::ranges::count_if(squares, [&](const cv::Rect& square) { return IsOver(b, toB, square); });
    return double(over) / double(squares.size());
}

/// From a's picture to b's, as the frame shows them over each other.
std::optional<cv::Matx23d> FromFrame(const std::vector<Anchor>& onPictureA, const std::vector<Anchor>& onPictureB)
{
    std::vector<Anchor> reversed;
    for (const Anchor& anchor : onPictureB)
        reversed.push_back({anchor.frame, anchor.page});
    const PageWarp fromFrame(std::move(reversed));

    std::vector<cv::Point2f> onA, onB;
    const size_t step = std::max<size_t>(1, onPictureA.size() / MOST_CORRESPONDENCES);
    for (size_t i = 0; i < onPictureA.size(); i += step) {
        const cv::Matx23f around = fromFrame.Around(onPictureA[i].frame);
        onA.push_back(onPictureA[i].page), onB.emplace_back(around(0, 2), around(1, 2));
    }
    const cv::Mat affine = cv::estimateAffine2D(onA, onB, cv::noArray(), cv::RANSAC, SLACK / 2.);
    return affine.empty() ? std::nullopt : std::optional<cv::Matx23d>(affine);
}

/// The offset of the top of the parabola through a peak and its two neighbours.
float Summit(float before, float peak, float after)
{
    const float curvature = before + after - 2 * peak;
    return curvature < 0 ? std::clamp((before - after) / (2 * curvature), -0.5f, 0.5f) : 0.f;
}

/// Where the tile correlates best with the window, which is `SLACK` wider on each side; nothing if on its rim.
std::optional<cv::Point2f> BestShift(const cv::Mat1b& tile, const cv::Mat1b& window)
{
    const int side = tile.rows, shifts = 2 * SLACK + 1;
    const double area = side * side, sumOfTile = cv::sum(tile)[0];
    cv::Mat1i sums;
    cv::Mat1d squares;
    cv::integral(window, sums, squares, CV_32S, CV_64F);
    cv::Mat1f scores(shifts, shifts);
    for (int dy = 0; dy < shifts; ++dy) {
        for (int dx = 0; dx < shifts; ++dx) {
            int product = 0;
            for (int y = 0; y < side; ++y) {
                const uchar *printed = tile[y], *seen = &window(dy + y, dx);
                for (int x = 0; x < side; ++x)
                    product += printed[x] * seen[x];
            }
            const auto box = [&](const auto& table) {
                return double(table(dy + side, dx + side) - table(dy, dx + side) - table(dy + side, dx)
                              + table(dy, dx));
            };
            const double sum = box(sums);
            scores(dy, dx) = float((product - sumOfTile * sum / area) / std::sqrt(box(squares) - sum * sum / area + 1));
        }
    }
    cv::Point at;
    cv::minMaxLoc(scores, nullptr, nullptr, nullptr, &at);
    if (at.x == 0 || at.y == 0 || at.x == shifts - 1 || at.y == shifts - 1)
        return {};
    return cv::Point2f(float(at.x - SLACK) + Summit(scores(at.y, at.x - 1), scores(at), scores(at.y, at.x + 1)),
                       float(at.y - SLACK) + Summit(scores(at.y - 1, at.x), scores(at), scores(at.y + 1, at.x)));
}

/// The frame's guess made good by where some of a's tiles that show print fit best on b's picture.
std::optional<cv::Matx23d> Refined(const cv::Mat1b& a, const cv::Mat1b& b, const cv::Matx23d& guess)
{
    constexpr int side = Tile::SIDE;
    std::vector<cv::Rect> printed;
    for (int top = SLACK; top + side + SLACK <= a.rows; top += side) {
        for (int left = SLACK; left + side + SLACK <= a.cols; left += side) {
            const cv::Rect tile(left, top, side, side);
            cv::Scalar mean, deviation;
            cv::meanStdDev(a(tile), mean, deviation);
            if (deviation[0] >= FAINTEST_PRINT
                && IsOver(b, guess, tile - cv::Point(SLACK, SLACK) + cv::Size(2 * SLACK, 2 * SLACK)))
                printed.push_back(tile);
        }
    }
    std::vector<cv::Point2f> onA, onB;
    const size_t step = std::max<size_t>(1, printed.size() / MOST_LOCATED_TILES);
    cv::Mat1b window;
    for (size_t i = 0; i < printed.size(); i += step) {
        const cv::Rect& tile = printed[i];
        const cv::Point2f corner = cv::Point2f(tile.tl()) - cv::Point2f(SLACK, SLACK);
        const cv::Vec2d from = guess * cv::Vec3d(corner.x, corner.y, 1);
        const cv::Matx23d toWindow(guess(0, 0), guess(0, 1), from[0], guess(1, 0), guess(1, 1), from[1]);
        cv::warpAffine(b, window, toWindow, {side + 2 * SLACK, side + 2 * SLACK},
                       cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
        if (const std::optional shift = BestShift(a(tile), window)) {
            const cv::Point2f centre = cv::Point2f(tile.tl()) + cv::Point2f(side - 1, side - 1) / 2;
            onA.push_back(centre), onB.push_back(Moved(guess, centre + *shift));
        }
    }
    if (onA.size() < FEWEST_LOCATED_TILES)
        return {};
    const cv::Mat affine = cv::estimateAffine2D(onA, onB, cv::noArray(), cv::RANSAC, 1);
    return affine.empty() ? std::nullopt : std::optional<cv::Matx23d>(affine);
}

/// Where squares side by side begin along a picture's side, `margin` in from either end: the last lies against the far
/// margin, so that a page number in the last pixels above the edge is compared too.
std::vector<int> Starts(int length, int margin)
{
    std::vector<int> starts;
    for (int start = margin; start + SIDE + margin <= length; start += SIDE)
        starts.push_back(start);
    // A pixel more in: a square laid onto the other picture must lie within its outermost pixels' centres.
    if (const int last = length - SIDE - margin - 1; !starts.empty() && last > starts.back())
        starts.push_back(last);
    return starts;
}

/// A square that shows print on either picture and what neither explains of it by the other.
struct Difference {
    cv::Rect square;
    float unexplained;
};

/// The least of the two ways round, since either may be the sharper. The pictures are compared at the size they were
/// learned in, where a digit is a few pixels wide: blurred as tiles are, a changed digit is lost among the losses of
/// saving.
std::vector<Difference> Differences(const cv::Mat1b& a, const cv::Mat1b& b, const cv::Matx23d& toB)
{
    const Surface ofA(Smoothed(a));
    cv::Mat1f over;
    cv::warpAffine(Smoothed(b), over, toB, a.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    const Surface ofB(std::move(over));

    std::vector<Difference> differences;
    const int margin = NUDGE + 1;
    for (const int top : Starts(a.rows, margin)) {
        for (const int left : Starts(a.cols, margin)) {
            const cv::Rect square(left, top, SIDE, SIDE);
            if (!IsOver(b, toB, square - cv::Point(margin, margin) + cv::Size(2 * margin, 2 * margin)))
                continue;
            const cv::Rect there = Nudged(ofA.grey, square, ofB.grey);
            if (std::max(Span(ofA.grey, square), Span(ofB.grey, there)) < FAINTEST_SPAN)
                continue;
            // Where one way round leaves no more than any copy's losses, the other cannot tell more.
            const float ofAOnB = Unexplained(ofA, square, ofB.grey, there);
            differences.push_back({square, ofAOnB <= LEAST_TYPICAL_DIFFERENCE
                                               ? ofAOnB
                                               : std::min(ofAOnB, Unexplained(ofB, there, ofA.grey, square))});
        }
    }
    return differences;
}

/// The squares that differ far more than the rest, the most different first: none where the pictures differ alike
/// everywhere they show print, as copies do by their losses.
std::vector<cv::Rect> Outstanding(std::vector<Difference> differences)
{
    std::vector<float> amounts;
    std::ranges::transform(differences, std::back_inserter(amounts), &Difference::unexplained);
    const float typical = std::max(Median(std::move(amounts)), LEAST_TYPICAL_DIFFERENCE);
    std::erase_if(differences,
                  [&](const Difference& difference) { return difference.unexplained < MOST_OUTSTANDING * typical; });
    std::ranges::sort(differences, std::greater(), &Difference::unexplained);
    std::vector<cv::Rect> squares;
    std::ranges::transform(differences, std::back_inserter(squares), &Difference::square);
    return squares;
}

} // namespace

Likeness Compare(const cv::Mat& pictureOfA, const cv::Mat& pictureOfB, const cv::Matx23d& guess)
{
    cv::Mat1b softA, softB;
    cv::GaussianBlur(pictureOfA, softA, {}, Tile::SOFTNESS);
    cv::GaussianBlur(pictureOfB, softB, {}, Tile::SOFTNESS);
    // The tiles themselves say better where they lie on the other picture than the frame does.
    const std::optional toB = Refined(softA, softB, guess);
    if (!toB)
        return {};
    cv::Matx23d toA;
    cv::invertAffineTransform(*toB, toA);
    const double shared = std::min(ShareOver(pictureOfA, pictureOfB, *toB), ShareOver(pictureOfB, pictureOfA, toA));
    if (shared < LEAST_SHARED)
        return {};
    const std::vector differences = Differences(pictureOfA, pictureOfB, *toB);
    if (differences.empty())
        return {};
    std::vector differing = Outstanding(differences);
    const auto kind = differing.empty() ? Likeness::Kind::Copies : Likeness::Kind::Twins;
    return {kind, *toB, std::move(differing)};
}

Likeness Compare(const Alignment& a, const cv::Mat& pictureOfA, const Alignment& b, const cv::Mat& pictureOfB)
{
    if (a.frame != b.frame || pictureOfA.empty() || pictureOfB.empty())
        return {};
    const std::optional guess = FromFrame(AnchorsOn(a, pictureOfA), AnchorsOn(b, pictureOfB));
    return guess ? Compare(pictureOfA, pictureOfB, *guess) : Likeness{};
}

} // namespace Vision
