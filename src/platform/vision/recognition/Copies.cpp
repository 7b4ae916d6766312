#include "platform/vision/recognition/Copies.h"

#include "platform/vision/matching/Alignment.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <bitset>

namespace Vision {

namespace {

/// A page that shares only part of another's picture is not a copy of it.
constexpr double LEAST_SHARED = 0.85;
/// How far the frame's two alignments may leave the pictures apart, in their pixels.
constexpr int SLACK = 3;
/// In levels of grey: less is bare paper.
constexpr double FAINTEST_PRINT = 4;
/// Squares about as wide as a value of a table, side by side, are compared.
constexpr int SQUARE = 24;
/// How far a square is moved about, in whole pixels, before what is left of the fit is taken up by slopes.
constexpr int NUDGE = 1;
/// Less than a pixel's worth of blur, which evens out how each copy was resampled and saved.
constexpr double SMOOTHING = 0.6;
/// In levels of grey: the least span from paper to print of a square that shows print, and the least difference that
/// counts as a copy's own, however clean both pictures are.
constexpr float FAINTEST_SPAN = 10;
constexpr float LEAST_TYPICAL_DIFFERENCE = 5;
/// How much lighter or darker against the paper the print of one copy may be than that of the other: our grey and a
/// publisher's weigh the colours of a figure otherwise.
constexpr float LEAST_CONTRAST = 0.5f;
constexpr float MOST_CONTRAST = 2;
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

/// A picture smoothed a little, with its slopes and its curvature at each pixel.
struct Surface {
    cv::Mat1f grey, slopeX, slopeY, curvature;

    explicit Surface(cv::Mat1f picture) : grey(std::move(picture))
    {
        cv::Sobel(grey, slopeX, CV_32F, 1, 0, 3, 1. / 8);
        cv::Sobel(grey, slopeY, CV_32F, 0, 1, 3, 1. / 8);
        cv::Laplacian(grey, curvature, CV_32F);
    }
};

cv::Mat1f Smoothed(const cv::Mat& picture)
{
    cv::Mat1f smooth;
    picture.convertTo(smooth, CV_32F);
    cv::GaussianBlur(smooth, smooth, {}, SMOOTHING);
    return smooth;
}

template <int N>
using Fit = cv::Vec<float, N>;

/// The least-squares fit with the terms of `held` fixed to their values in `fit`: the others solve what is left.
template <int N>
std::optional<Fit<N>> FitHolding(const cv::Matx<float, N, N>& normal, const Fit<N>& right, std::bitset<N> held,
                                 Fit<N> fit)
{
    cv::Matx<float, N, N> rest = cv::Matx<float, N, N>::zeros();
    Fit<N> rightOfRest;
    for (int i = 0; i < N; ++i) {
        if (held[size_t(i)]) {
            rest(i, i) = 1, rightOfRest[i] = fit[i];
            continue;
        }
        rightOfRest[i] = right[i];
        for (int j = 0; j < N; ++j)
            held[size_t(j)] ? void(rightOfRest[i] -= normal(i, j) * fit[j]) : void(rest(i, j) = normal(i, j));
    }
    if (!cv::solve(rest, rightOfRest, fit, cv::DECOMP_CHOLESKY))
        return {};
    return fit;
}

/// The least-squares solution of `normal` x = `right` with the terms `from` and `from + 1` each held within [least,
/// most]. The error is a bowl: where its bottom lies beyond the bounds, the best within them holds one or both terms on
/// a bound.
template <int N>
Fit<N> BoundedFit(const cv::Matx<float, N, N>& normal, const Fit<N>& right, int from, float least, float most)
{
    const auto error = [&](const Fit<N>& fit) { return fit.dot(normal * fit) - 2 * fit.dot(right); };
    const auto within = [&](const Fit<N>& fit) {
        const auto bounded = [&](float term) { return term >= least - 1e-3f && term <= most + 1e-3f; };
        return bounded(fit[from]) && bounded(fit[from + 1]);
    };
    std::optional best = FitHolding<N>(normal, right, {}, Fit<N>::all(0));
    if (best && within(*best))
        return *best;
    best.reset();
    const std::array<std::optional<float>, 3> choices{std::nullopt, least, most};
    for (const std::optional<float> first : choices) {
        for (const std::optional<float> second : choices) {
            if (!first && !second)
                continue;
            std::bitset<N> held;
            Fit<N> start = Fit<N>::all(0);
            if (first)
                held.set(size_t(from)), start[from] = *first;
            if (second)
                held.set(size_t(from + 1)), start[from + 1] = *second;
            const std::optional fit = FitHolding<N>(normal, right, held, start);
            if (fit && within(*fit) && (!best || error(*fit) < error(*best)))
                best = fit;
        }
    }
    return best.value_or(Fit<N>::all(0));
}

/// What is left of the difference between `seen` at `there` and `printed` at `square` once that is let differ by the
/// paper's grey, the print's contrast, a shift of less than a pixel and blur: its largest mean over a spot of two by
/// two pixels.
float Unexplained(const Surface& printed, const cv::Rect& square, const cv::Mat1f& seen, const cv::Rect& there)
{
    // A least-squares fit of the difference to a curve of the print's grey, and to its slopes and curvature. Another
    // grey of a page in colour makes each colour of a figure lighter or darker against the paper by its own measure:
    // the curve may be steeper or flatter than even, but within bounds at the square's darkest and lightest grey, and
    // so in between, or a value that is missing could be fitted away.
    constexpr int TERMS = 6, STEEPNESS = 1;
    double darkest, lightest;
    cv::minMaxLoc(printed.grey(square), &darkest, &lightest);
    const float middle = float(darkest + lightest) / 2, half = std::max(float(lightest - darkest) / 2, 1.f);
    std::array<float, SQUARE * SQUARE> difference;
    std::array<cv::Vec<float, TERMS>, SQUARE * SQUARE> terms;
    cv::Matx<float, TERMS, TERMS> normal = cv::Matx<float, TERMS, TERMS>::zeros();
    cv::Vec<float, TERMS> right = cv::Vec<float, TERMS>::all(0);
    for (int y = 0, k = 0; y < SQUARE; ++y) {
        const float* grey = printed.grey[square.y + y] + square.x;
        const float *slopeX = printed.slopeX[square.y + y] + square.x,
                    *slopeY = printed.slopeY[square.y + y] + square.x;
        const float* curvature = printed.curvature[square.y + y] + square.x;
        const float* shown = seen[there.y + y] + there.x;
        for (int x = 0; x < SQUARE; ++x, ++k) {
            // The curve's terms, weighed by how much steeper than even it is at the lightest and at the darkest grey.
            const float u = (grey[x] - middle) / half;
            terms[k] = {1, half * (u / 2 + u * u / 4), half * (u / 2 - u * u / 4), slopeX[x], slopeY[x], curvature[x]};
            difference[k] = shown[x] - grey[x];
            for (int i = 0; i < TERMS; ++i) {
                right[i] += terms[k][i] * difference[k];
                for (int j = i; j < TERMS; ++j)
                    normal(i, j) += terms[k][i] * terms[k][j];
            }
        }
    }
    for (int i = 0; i < TERMS; ++i) {
        normal(i, i) += 1e-6f * normal(i, i) + 1e-6f;
        for (int j = 0; j < i; ++j)
            normal(i, j) = normal(j, i);
    }
    const Fit<TERMS> fit = BoundedFit(normal, right, STEEPNESS, LEAST_CONTRAST - 1, MOST_CONTRAST - 1);
    for (int k = 0; k < SQUARE * SQUARE; ++k)
        difference[k] = std::abs(difference[k] - fit.dot(terms[k]));

    float largest = 0;
    for (int y = 0; y + 1 < SQUARE; ++y) {
        for (int x = 0; x + 1 < SQUARE; ++x) {
            const float* above = &difference[size_t(y * SQUARE + x)];
            largest = std::max(largest, above[0] + above[1] + above[SQUARE] + above[SQUARE + 1]);
        }
    }
    return largest / 4;
}

/// Where the square fits best on `seen`, in whole pixels, within `NUDGE` of where it is laid.
cv::Rect Nudged(const cv::Mat1f& printed, const cv::Rect& square, const cv::Mat1f& seen)
{
    cv::Rect best = square;
    float least = HUGE_VALF;
    for (int dy = -NUDGE; dy <= NUDGE; ++dy) {
        for (int dx = -NUDGE; dx <= NUDGE; ++dx) {
            float apart = 0;
            for (int y = square.y; y < square.br().y; ++y) {
                const float *own = printed[y], *shown = seen[y + dy] + dx;
                for (int x = square.x; x < square.br().x; ++x)
                    apart += (own[x] - shown[x]) * (own[x] - shown[x]);
            }
            if (apart < least)
                least = apart, best = square + cv::Point(dx, dy);
        }
    }
    return best;
}

float Span(const cv::Mat1f& picture, const cv::Rect& square)
{
    double darkest, lightest;
    cv::minMaxLoc(picture(square), &darkest, &lightest);
    return float(lightest - darkest);
}

/// For each square that shows print on either picture: the difference that neither explains by the other, the least
/// of the two ways round, since either may be the sharper. The pictures are compared at the size they were learned
/// in, where a digit is a few pixels wide: blurred as tiles are, a changed digit is lost among the losses of saving.
std::vector<float> Differences(const cv::Mat1b& a, const cv::Mat1b& b, const cv::Matx23d& toB)
{
    const Surface ofA(Smoothed(a));
    cv::Mat1f over;
    cv::warpAffine(Smoothed(b), over, toB, a.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    const Surface ofB(std::move(over));

    std::vector<float> differences;
    const int margin = NUDGE + 1;
    for (int top = margin; top + SQUARE + margin <= a.rows; top += SQUARE) {
        for (int left = margin; left + SQUARE + margin <= a.cols; left += SQUARE) {
            const cv::Rect square(left, top, SQUARE, SQUARE);
            if (!IsOver(b, toB, square - cv::Point(margin, margin) + cv::Size(2 * margin, 2 * margin)))
                continue;
            const cv::Rect there = Nudged(ofA.grey, square, ofB.grey);
            if (std::max(Span(ofA.grey, square), Span(ofB.grey, there)) < FAINTEST_SPAN)
                continue;
            // Where one way round leaves no more than any copy's losses, the other cannot tell more.
            const float ofAOnB = Unexplained(ofA, square, ofB.grey, there);
            differences.push_back(ofAOnB <= LEAST_TYPICAL_DIFFERENCE
                                      ? ofAOnB
                                      : std::min(ofAOnB, Unexplained(ofB, there, ofA.grey, square)));
        }
    }
    return differences;
}

/// Whether the pictures differ alike everywhere they show print, as copies do by their losses, or somewhere more.
bool DifferAlike(std::vector<float> differences)
{
    if (differences.empty())
        return false;
    const auto middle = differences.begin() + std::ptrdiff_t(differences.size() / 2);
    std::ranges::nth_element(differences, middle);
    const float typical = std::max(*middle, LEAST_TYPICAL_DIFFERENCE);
    return std::ranges::max(differences) < MOST_OUTSTANDING * typical;
}

} // namespace

bool AreCopies(const cv::Mat& pictureOfA, const cv::Mat& pictureOfB, const cv::Matx23d& guess)
{
    cv::Mat1b softA, softB;
    cv::GaussianBlur(pictureOfA, softA, {}, Tile::SOFTNESS);
    cv::GaussianBlur(pictureOfB, softB, {}, Tile::SOFTNESS);
    // The tiles themselves say better where they lie on the other picture than the frame does.
    const std::optional toB = Refined(softA, softB, guess);
    if (!toB)
        return false;
    cv::Matx23d toA;
    cv::invertAffineTransform(*toB, toA);
    const double shared = std::min(ShareOver(pictureOfA, pictureOfB, *toB), ShareOver(pictureOfB, pictureOfA, toA));
    return shared >= LEAST_SHARED && DifferAlike(Differences(pictureOfA, pictureOfB, *toB));
}

bool AreCopies(const Alignment& a, const cv::Mat& pictureOfA, const Alignment& b, const cv::Mat& pictureOfB)
{
    if (a.frame != b.frame || pictureOfA.empty() || pictureOfB.empty())
        return false;
    const std::optional guess = FromFrame(AnchorsOn(a, pictureOfA), AnchorsOn(b, pictureOfB));
    return guess && AreCopies(pictureOfA, pictureOfB, *guess);
}

} // namespace Vision
