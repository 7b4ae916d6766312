#include "platform/vision/recognition/Copies.h"

#include "platform/vision/matching/Alignment.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace Vision {

namespace {

/// A page that shares only part of another's picture is not a copy of it.
constexpr double LEAST_SHARED = 0.85;
/// How far the frame's two alignments may leave the pictures apart, in their pixels.
constexpr int SLACK = 3;
/// In levels of grey: less is bare paper.
constexpr double FAINTEST_PRINT = 4;
/// Squares this wide, half as far apart, are compared: a value that differs fills enough of one to stand out.
constexpr int SQUARE = Tile::SIDE / 2;
/// Two squares of print that show the same, saved with other losses or cut elsewhere, correlate by about 0.95 at
/// worst; where one short value differs, by about 0.65 at best.
constexpr double SAME_PRINT = 0.8;
constexpr size_t MOST_CORRESPONDENCES = 100;
constexpr size_t MOST_LOCATED_TILES = 32;
constexpr size_t FEWEST_LOCATED_TILES = 8;

/// A page's picture, as blurred as its tiles, and where the alignment's anchors lie on it.
struct Laid {
    cv::Mat1b picture;
    std::vector<Anchor> anchors;
};

Laid LaidOver(const Alignment& alignment, const cv::Mat& picture)
{
    Laid laid{{}, alignment.warp.AllAnchors()};
    cv::GaussianBlur(picture, laid.picture, {}, Tile::SOFTNESS);
    // The alignment may be of tiles cut from a smaller copy of the picture: resizing kept the outer edges of the pixels
    // where they were.
    const float x = float(picture.cols) / float(alignment.page->size.width);
    const float y = float(picture.rows) / float(alignment.page->size.height);
    for (Anchor& anchor : laid.anchors)
        anchor.page = {(anchor.page.x + 0.5f) * x - 0.5f, (anchor.page.y + 0.5f) * y - 0.5f};
    return laid;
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

/// The squares of a picture, `SQUARE` wide and half as far apart.
std::vector<cv::Rect> Squares(const cv::Mat& picture)
{
    std::vector<cv::Rect> squares;
    for (int top = 0; top + SQUARE <= picture.rows; top += SQUARE / 2)
        for (int left = 0; left + SQUARE <= picture.cols; left += SQUARE / 2)
            squares.emplace_back(left, top, SQUARE, SQUARE);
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
std::optional<cv::Matx23d> FromFrame(const Laid& a, const Laid& b)
{
    std::vector<Anchor> reversed;
    for (const Anchor& anchor : b.anchors)
        reversed.push_back({anchor.frame, anchor.page});
    const PageWarp fromFrame(std::move(reversed));

    std::vector<cv::Point2f> onA, onB;
    const size_t step = std::max<size_t>(1, a.anchors.size() / MOST_CORRESPONDENCES);
    for (size_t i = 0; i < a.anchors.size(); i += step) {
        const cv::Matx23f around = fromFrame.Around(a.anchors[i].frame);
        onA.push_back(a.anchors[i].page), onB.emplace_back(around(0, 2), around(1, 2));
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

/// The least correlation of the squares of a's picture that show print, on either picture, with b's laid over it.
double LeastLikeness(const cv::Mat1b& a, const cv::Mat1b& b, const cv::Matx23d& toB)
{
    cv::Mat1b over;
    cv::warpAffine(b, over, toB, a.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);

    // Each square is made of four blocks, which the squares around share.
    constexpr int block = SQUARE / 2;
    enum { A, B, AA, BB, AB, SUMS };
    const int rows = a.rows / block, columns = a.cols / block;
    std::vector<std::array<int, SUMS>> blocks(size_t(rows * columns));
    for (int y = 0; y < rows * block; ++y) {
        const uchar *ofA = a[y], *ofB = over[y];
        for (int column = 0; column < columns; ++column) {
            std::array<int, SUMS> sums{};
            for (int x = column * block; x < (column + 1) * block; ++x) {
                sums[A] += ofA[x], sums[B] += ofB[x];
                sums[AA] += ofA[x] * ofA[x], sums[BB] += ofB[x] * ofB[x], sums[AB] += ofA[x] * ofB[x];
            }
            auto& total = blocks[size_t(y / block * columns + column)];
            for (int i = 0; i < SUMS; ++i)
                total[i] += sums[i];
        }
    }

    constexpr double area = SQUARE * SQUARE, faintest = FAINTEST_PRINT * FAINTEST_PRINT * area;
    double least = 1;
    int printed = 0;
    for (const cv::Rect& square : Squares(a)) {
        if (!IsOver(b, toB, square))
            continue;
        std::array<double, SUMS> sums{};
        for (const int row : {square.y / block, square.y / block + 1})
            for (const int column : {square.x / block, square.x / block + 1})
                for (int i = 0; i < SUMS; ++i)
                    sums[i] += blocks[size_t(row * columns + column)][i];
        const double varianceA = sums[AA] - sums[A] * sums[A] / area, varianceB = sums[BB] - sums[B] * sums[B] / area;
        if (std::max(varianceA, varianceB) < faintest)
            continue;
        ++printed;
        least = std::min(least, (sums[AB] - sums[A] * sums[B] / area) / std::sqrt(varianceA * varianceB + 1));
    }
    return printed > 0 ? least : 0;
}

} // namespace

bool AreCopies(const Alignment& a, const cv::Mat& pictureOfA, const Alignment& b, const cv::Mat& pictureOfB)
{
    if (a.frame != b.frame || pictureOfA.empty() || pictureOfB.empty())
        return false;
    const Laid first = LaidOver(a, pictureOfA), second = LaidOver(b, pictureOfB);
    const std::optional guess = FromFrame(first, second);
    // The tiles themselves say better where they lie on the other picture than the frame does.
    const std::optional toSecond = guess ? Refined(first.picture, second.picture, *guess) : std::nullopt;
    if (!toSecond)
        return false;
    cv::Matx23d toFirst;
    cv::invertAffineTransform(*toSecond, toFirst);
    const double shared = std::min(ShareOver(first.picture, second.picture, *toSecond),
                                   ShareOver(second.picture, first.picture, toFirst));
    return shared >= LEAST_SHARED && LeastLikeness(first.picture, second.picture, *toSecond) >= SAME_PRINT;
}

} // namespace Vision
