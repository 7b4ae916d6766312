/*
 * Cuts a grey page picture into square tiles and looks for them in a camera frame. The grid and
 * the tiles' centres are laid out at once, but a tile is blurred and measured only when first
 * asked for, so it must be cut before Tile::Compare can use its figures. Compare straightens the
 * frame around a guessed place, shifts the tile over it for the best fit, and measures what it
 * finds there. Page and frame go through the same DetailsOf and LookOf, which makes their figures
 * comparable.
 */
#include "platform/vision/matching/PageTiles.h"

#include "platform/vision/matching/PageWarp.h"
#include "platform/vision/matching/Pictures.h"
#include "platform/vision/matching/TileBlur.h"
#include "platform/vision/matching/TileProducts.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <array>

namespace Vision {

namespace {

constexpr int SIDE = Tile::SIDE;
constexpr int AREA = SIDE * SIDE;

/// In levels of grey.
constexpr float FAINTEST_PRINT = 4;

/// The frame around a tile, straightened, with room to shift the tile by `Slack` each way.
template <int Slack>
using Window = TileProducts<SIDE, Slack>::Window;

/// What is left of a tile without the means of its rows and columns. Any two blocks of text share their lines, and any
/// two tables their rules; only the rest tells pages apart.
Tile::Details DetailsOf(const int16_t* pixels, int stride)
{
    int rows[SIDE] = {}, columns[SIDE] = {}, total = 0;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x)
            rows[y] += pixels[y * stride + x], columns[x] += pixels[y * stride + x];
        total += rows[y];
    }
    Tile::Details details;
    // Pixel minus row mean minus column mean plus tile mean, in whole numbers until the one
    // division. In a tile of mean 200, a pixel of 180 in a row of mean 190 and a column of mean
    // 195 leaves 180 - 190 - 195 + 200 = -5.
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            details[y][x] = float(pixels[y * stride + x] * AREA - (rows[y] + columns[x]) * SIDE + total) / AREA;
    return details;
}

float Covariance(const Tile::Details& a, const Tile::Details& b)
{
    float sums[SIDE] = {};
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            sums[x] += a[y][x] * b[y][x];
    return std::accumulate(sums, sums + SIDE, 0.f) / AREA;
}

Tile::Look LookOf(const int16_t* pixels, int stride, float detailVariance)
{
    // The lightest pixel of each of 4 by 4 parts counts as its paper. With fifteen parts at 240
    // and one at 200, the paper is 237.5 on average and uneven by 40. SIDE must be a multiple of
    // 4, or the last parts would read past the tile.
    constexpr int part = SIDE / 4;
    int sum = 0, papers = 0, darkest = 255, lightest = 0;
    int16_t deepest = 255;
    for (int top = 0; top < SIDE; top += part) {
        int16_t columns[SIDE] = {};
        for (int y = top; y < top + part; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const int16_t pixel = pixels[y * stride + x];
                sum += pixel, columns[x] = std::max(columns[x], pixel), deepest = std::min(deepest, pixel);
            }
        }
        for (int left = 0; left < SIDE; left += part) {
            const int paper = *std::max_element(columns + left, columns + left + part);
            darkest = std::min(darkest, paper), lightest = std::max(lightest, paper), papers += paper;
        }
    }
    const float brightness = float(sum) / AREA + Tile::Look::BLACK_LEVEL;
    const float paper = float(papers) * part * part / AREA;
    return {brightness, std::sqrt(detailVariance) / brightness, float(lightest - darkest) / brightness,
            paper + Tile::Look::BLACK_LEVEL, std::max(paper - float(deepest), 0.f) / brightness};
}

template <int Slack>
bool Cut(const FramePyramid& frame, const cv::Matx23f& toFrame, Window<Slack>& window)
{
    const float magnification = Magnification(toFrame);
    if (!(magnification > 0.2f && magnification < 16))
        return false;
    // Half the width and height of the upright box around the turned tile: its centre must stay
    // this far inside the frame. The slack is not counted, so the test comes out alike for each
    // `Slack`.
    const float reachX = (std::abs(toFrame(0, 0)) + std::abs(toFrame(0, 1))) * SIDE / 2;
    const float reachY = (std::abs(toFrame(1, 0)) + std::abs(toFrame(1, 1))) * SIDE / 2;
    if (!cv::Rect2f(reachX, reachY, frame.grey.cols - 2 * reachX, frame.grey.rows - 2 * reachY)
             .contains({toFrame(0, 2), toFrame(1, 2)}))
        return false;

    // A coarser level takes over before the magnification reaches a power of two: 3 gives
    // floor(1.58 + 0.4) = 1, but 3.1 gives floor(1.63 + 0.4) = 2.
    const int level = std::clamp(cvFloor(std::log2(magnification) + 0.4f), 0, int(frame.levels.size()) - 1);
    constexpr float half = (SIDE - 1) / 2.f + Slack;
    const cv::Matx33f fromCorner(1, 0, -half, 0, 1, -half, 0, 0, 1);
    SamplePatch<uchar>(frame.levels[level], toFrame * fromCorner * (1.f / float(1 << level)), window);
    return true;
}

/// Proportional to the normalised correlation of the tile with the window, at each shift.
template <int Slack>
auto Correlate(const Tile& tile, const Window<Slack>& window)
{
    constexpr int side = SIDE + 2 * Slack;

    // Tables of the sums above and to the left of each pixel.
    int sums[side + 1][side + 1] = {}, squares[side + 1][side + 1] = {};
    for (int y = 0; y < side; ++y) {
        for (int x = 0, sum = 0, square = 0; x < side; ++x) {
            sum += window[y][x], square += window[y][x] * window[y][x];
            sums[y + 1][x + 1] = sums[y][x + 1] + sum, squares[y + 1][x + 1] = squares[y][x + 1] + square;
        }
    }

    cv::Matx<float, 2 * Slack + 1, 2 * Slack + 1> scores;
    const auto score = [&](int top, int left, int product) {
        const auto box = [&](const auto& table) -> double {
            return table[top + SIDE][left + SIDE] - table[top][left + SIDE] - table[top + SIDE][left]
                   + table[top][left];
        };
        const double sum = box(sums);
        // The covariance over the deviation of the window's box, up to a common factor; the tile's
        // own deviation is the same at each shift and is left out. The 1 keeps a flat box from
        // dividing by zero.
        scores(top, left) = float((product - tile.mean * sum) / std::sqrt(box(squares) - sum * sum / AREA + 1));
    };
    const auto products = TileProducts<SIDE, Slack>::Of(tile.pixels, window);
    for (int top = 0; top < scores.rows; ++top) {
        for (int left = 0; left < scores.cols; ++left)
            score(top, left, products[top][left]);
    }
    return scores;
}

/// The top of the paraboloid through a peak and its eight neighbours, relative to the peak.
cv::Vec2f Summit(const cv::Matx33f& s)
{
    const float twist = (s(0, 0) + s(2, 2) - s(0, 2) - s(2, 0)) / 4;
    const cv::Matx22f curvature(s(1, 0) + s(1, 2) - 2 * s(1, 1), twist, twist, s(0, 1) + s(2, 1) - 2 * s(1, 1));
    // A Newton step from the middle. Along one axis, scores of 0.8, 1 and 0.9 give a curvature of
    // -0.3 and an offset of (0.8 - 0.9) / 2 / -0.3 = 0.17, towards the higher neighbour.
    const cv::Vec2f offset = curvature.inv() * cv::Vec2f(s(1, 0) - s(1, 2), s(0, 1) - s(2, 1)) / 2;
    return {std::clamp(offset[0], -1.f, 1.f), std::clamp(offset[1], -1.f, 1.f)};
}

/// Beyond the edge, the picture is mirrored about its outermost pixels.
int Mirrored(int at, int size)
{
    // In a row of 10 pixels, -1 becomes 1 and 10 becomes 8. It folds only once, so `at` may lie at
    // most `size - 1` pixels beyond the outermost one.
    return at < 0 ? -at : at >= size ? 2 * size - 2 - at : at;
}

void SquareUnder(const cv::Mat1b& picture, cv::Point corner, TileBlur::Square& square)
{
    constexpr int reach = TileBlur::REACH, span = TileBlur::SPAN;
    const int left = corner.x - reach;
    for (int y = 0; y < span; ++y) {
        const uchar* row = picture[Mirrored(corner.y - reach + y, picture.rows)];
        if (left >= 0 && left + span <= picture.cols) {
            std::copy_n(row + left, span, square[y]);
        } else {
            for (int x = 0; x < span; ++x)
                square[y][x] = row[Mirrored(left + x, picture.cols)];
        }
    }
}

/// In place, because a tile is some kilobytes large. The tile's square of the picture is blurred as cv::GaussianBlur
/// does, to the last bit.
void MakeTile(const cv::Mat1b& picture, cv::Point corner, Tile& tile)
{
    TileBlur::Square square;
    SquareUnder(picture, corner, square);
    TileBlur::Of(square, tile.pixels);
    tile.mean = double(std::accumulate(tile.pixels[0], tile.pixels[0] + AREA, 0)) / AREA;
    tile.details = DetailsOf(tile.pixels[0], SIDE);
    tile.variance = Covariance(tile.details, tile.details);
    tile.look = LookOf(tile.pixels[0], SIDE, tile.variance);
    // A rule straight across the tile leaves no details, so however dark it is, it does not make
    // the tile distinct.
    tile.distinct = std::sqrt(tile.variance) > FAINTEST_PRINT;
}

template <int Slack>
std::optional<Tile::Comparison> CompareWithin(const Tile& tile, const FramePyramid& frame, const cv::Matx23f& toFrame)
{
    Window<Slack> window;
    if (!Cut<Slack>(frame, toFrame, window))
        return {};

    Tile::Comparison comparison;
    cv::Point best(Slack, Slack);
    if constexpr (Slack > 0) {
        const auto scores = Correlate<Slack>(tile, window);
        const int peak = int(std::ranges::max_element(scores.val) - scores.val);
        const int x = peak % scores.cols, y = peak / scores.cols;
        // A peak on the rim may be the slope of a better fit outside, and lacks neighbours for the
        // summit. Then `position` stays empty and the window's middle is measured instead.
        if (std::abs(x - Slack) < Slack && std::abs(y - Slack) < Slack) {
            best = {x, y};
            const cv::Vec2f summit = Summit(scores.template get_minor<3, 3>(y - 1, x - 1));
            comparison.position = toFrame * cv::Vec3f(x - Slack + summit[0], y - Slack + summit[1], 1);
        }
    }

    const int16_t* pixels = &window[best.y][best.x];
    const auto seen = DetailsOf(pixels, std::size(window));
    const float variance = Covariance(seen, seen);
    // A tile without distinct print is only looked at.
    if constexpr (Slack > 0)
        comparison.likeness = Covariance(seen, tile.details) / std::sqrt(variance * tile.variance + 1e-3f);
    comparison.look = LookOf(pixels, std::size(window), variance);
    return comparison;
}

} // namespace

std::optional<Tile::Comparison> Tile::Compare(const FramePyramid& frame, const cv::Matx23f& toFrame,
                                              Search search) const
{
    if (!distinct)
        return CompareWithin<0>(*this, frame, toFrame);
    // Failing to cut is final, for a wider window would fail the same test; a peak on the rim goes
    // on to a slack of 4.
    if (search == Search::Near) {
        // Where the guess is good, the best fit lies well inside a small square; only one on its edge needs more room.
        if (std::optional near = CompareWithin<2>(*this, frame, toFrame); !near || near->position)
            return near;
    }
    // A close search stays within half the distance between two lines of text, and so cannot slip to the next line.
    return search == Search::Wide ? CompareWithin<10>(*this, frame, toFrame) : CompareWithin<4>(*this, frame, toFrame);
}

PageTiles::PageTiles(cv::Mat grey, float scale) : size(grey.size()), scale(scale), _picture(std::move(grey))
{
    // Splits what the tiles leave over between both sides: of 7 spare columns, 3 go to the left
    // and 4 to the right. CutTile works out the same corner again, so the two must change
    // together.
    const cv::Point first(size.width % SIDE / 2, size.height % SIDE / 2);
    _columns = size_t((size.width - first.x) / SIDE);
    const size_t rows = size_t((size.height - first.y) / SIDE);
    _tiles.resize(_columns * rows);
    _cut.assign(_tiles.size(), false);
    _uncut = _tiles.size();
    for (size_t index = 0; index < _tiles.size(); ++index) {
        const cv::Point corner = first + SIDE * cv::Point(int(index % _columns), int(index / _columns));
        _tiles[index].centre = cv::Point2f(corner) + cv::Point2f(SIDE - 1, SIDE - 1) / 2;
    }
}

// `tiles` must point into this object's own `_tiles`, as a tile's index is its distance from the
// first.
void PageTiles::Cut(const std::vector<const Tile*>& tiles) const
{
    std::vector<size_t> uncut;
    for (const Tile* tile : tiles)
        if (const size_t index = size_t(tile - _tiles.data()); !_cut[index])
            uncut.push_back(index);
    // Sorting brings duplicates side by side to be dropped: a tile cut twice would be counted off
    // twice, and the picture released while other tiles still need it.
    std::ranges::sort(uncut);
    uncut.erase(std::ranges::unique(uncut).begin(), uncut.end());
    for (const size_t index : uncut)
        CutTile(index);
}

const std::vector<Tile>& PageTiles::CutAll() const
{
    for (size_t index = 0; _uncut > 0 && index < _tiles.size(); ++index) {
        if (!_cut[index])
            CutTile(index);
    }
    return _tiles;
}

void PageTiles::CutTile(size_t index) const
{
    const cv::Point corner(size.width % SIDE / 2 + int(index % _columns) * SIDE,
                           size.height % SIDE / 2 + int(index / _columns) * SIDE);
    MakeTile(_picture, corner, _tiles[index]);
    _cut[index] = true;
    // After the last tile is cut, the picture is no longer needed and its memory is let go. Hence
    // a tile that is already cut must not come here again.
    if (--_uncut == 0)
        _picture.release();
}

} // namespace Vision
