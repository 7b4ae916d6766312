#include "platform/vision/recognition/NearTwins.h"

#include "platform/vision/matching/Alignment.h"
#include "platform/vision/matching/Median.h"
#include "platform/vision/matching/SquareFit.h"
#include "platform/vision/recognition/Copies.h"

#include <opencv2/imgproc.hpp>

namespace Vision {

namespace {

using namespace SquareFit;

/// The most differing squares looked at: a table whose every value is another differs in hundreds.
constexpr size_t MOST_SQUARES = 6;
/// Room around a square for nudging it, and for blurring its neighbours.
constexpr int MARGIN = NUDGE + 1;
constexpr int PAD = 10;
/// The blurs of the pictures tried on the print that the twins share around a square: one of them is the view's.
constexpr std::array BLURS{0.6, 1.0, 1.5, 2.2, 3.2};
/// Where the twins differ by less than this share of what a frame fitted as well as the print around leaves there,
/// the view is too blurred, shaken or dim to tell them apart.
constexpr float LEAST_CLARITY = 0.3f;
/// How much nearer to one twin than to the other the frame must be there, in shares of how far apart they are: a frame
/// much further from one than the other twin is, is of a third page.
constexpr float LEAST_LEAN = 0.3f;
constexpr float MOST_LEAN = 1.1f;
/// How much more the frame may differ from the twin it leans to than the print around tells, in shares of how far
/// apart the twins are. Views of the twin leave up to 0.8, views of a third with another digit there 1.1 and more.
constexpr float MOST_EXCESS = 1;

/// The affine map that does `first`, then `second`.
cv::Matx23d Then(const cv::Matx23d& first, const cv::Matx23d& second)
{
    return second * cv::Matx33d(first(0, 0), first(0, 1), first(0, 2), first(1, 0), first(1, 1), first(1, 2), 0, 0, 1);
}

/// From a page's picture, near `at`, to the frame's grey, as the page's alignment lays it there.
cv::Matx23d PictureToFrame(const Alignment& alignment, const cv::Mat& picture, cv::Point2d at)
{
    // The alignment may be of tiles cut from a smaller copy of the picture: resizing kept the outer edges of the pixels
    // where they were.
    const double x = double(picture.cols) / alignment.page->size.width;
    const double y = double(picture.rows) / alignment.page->size.height;
    const cv::Matx23f around =
        alignment.warp.Around(cv::Point2f(float((at.x + 0.5) / x - 0.5), float((at.y + 0.5) / y - 0.5)));
    const double a = around(0, 0) / x, b = around(0, 1) / y, c = around(1, 0) / x, d = around(1, 1) / y;
    return {a, b, around(0, 2) - a * at.x - b * at.y, c, d, around(1, 2) - c * at.x - d * at.y};
}

/// Whether `toSource` lays the whole region onto the source.
bool IsWithin(const cv::Mat& source, const cv::Matx23d& toSource, const cv::Rect& region)
{
    const cv::Rect2d within(0, 0, source.cols - 1, source.rows - 1);
    const cv::Point2d tl = region.tl(), br = region.br() - cv::Point(1, 1);
    return std::ranges::all_of(std::initializer_list<cv::Point2d>{tl, {br.x, tl.y}, br, {tl.x, br.y}},
                               [&](cv::Point2d corner) {
                                   const cv::Vec2d to = toSource * cv::Vec3d(corner.x, corner.y, 1);
                                   return within.contains({to[0], to[1]});
                               });
}

/// The region of the source that `toSource` lays under it.
cv::Mat1f LaidOver(const cv::Mat& source, const cv::Matx23d& toSource, const cv::Rect& region)
{
    cv::Mat laid;
    cv::warpAffine(source, laid, Then(cv::Matx23d(1, 0, region.x, 0, 1, region.y), toSource), region.size(),
                   cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    cv::Mat1f grey;
    laid.convertTo(grey, CV_32F);
    return grey;
}

/// The least-squares fit of `seen` to `printed` by the paper's grey and the print's contrast, where `shared`.
cv::Vec2d Levels(const cv::Mat1f& printed, const cv::Mat1f& seen, const cv::Mat1b& shared)
{
    double count = 0, sumP = 0, sumS = 0, sumPP = 0, sumPS = 0;
    for (int y = 0; y < printed.rows; ++y) {
        for (int x = 0; x < printed.cols; ++x) {
            if (!shared(y, x))
                continue;
            const double p = printed(y, x), s = seen(y, x);
            count += 1, sumP += p, sumS += s, sumPP += p * p, sumPS += p * s;
        }
    }
    if (count == 0)
        return {1, 0};
    const double variance = sumPP - sumP * sumP / count, covariance = sumPS - sumP * sumS / count;
    const double contrast = variance > 0 ? covariance / variance : 1;
    return {contrast, (sumS - contrast * sumP) / count};
}

/// What is left of `seen` once fitted to `printed` so, as the root of its mean square.
double Misfit(const cv::Mat1f& printed, const cv::Mat1f& seen, const cv::Mat1b& shared)
{
    const cv::Vec2d levels = Levels(printed, seen, shared);
    cv::Mat1f left = seen - (printed * levels[0] + levels[1]);
    left.setTo(0, shared == 0);
    return std::sqrt(left.dot(left) / std::max(cv::countNonZero(shared), 1));
}

/// The frame in the picture's levels of grey, as the print that the twins share tells them.
cv::Mat1f Evened(const cv::Mat1f& printed, const cv::Mat1f& seen, const cv::Mat1b& shared)
{
    const cv::Vec2d levels = Levels(printed, seen, shared);
    if (!(levels[0] > 0.05))
        return seen.clone();
    return (seen - levels[1]) / levels[0];
}

/// What the frame shows in one square where the twins differ.
enum class Verdict { Unclear, First, Second, Neither };

/// What is left unfitted in one square where the twins differ, over the pixels where they differ most and those beside
/// them: of the frame laid onto each twin, of one twin's picture fitted to the other's, and what a frame that fitted as
/// well as the print around would leave of each.
struct Look {
    float first, second, apart;
    float noiseOfFirst, noiseOfSecond;

    Verdict Told() const
    {
        if (!(apart > LEAST_CLARITY * (noiseOfFirst + noiseOfSecond) / 2))
            return Verdict::Unclear;
        const float lean = (second - first) / apart;
        if (lean >= LEAST_LEAN && lean <= MOST_LEAN && first - noiseOfFirst <= MOST_EXCESS * apart)
            return Verdict::First;
        if (-lean >= LEAST_LEAN && -lean <= MOST_LEAN && second - noiseOfSecond <= MOST_EXCESS * apart)
            return Verdict::Second;
        return Verdict::Neither;
    }
};

/// The strength of the print's edges at each pixel of the square, where a frame a little off or otherwise blurred is
/// left with most.
Residuals Edges(const Surface& printed, const cv::Rect& square)
{
    Residuals edges;
    for (int y = 0, k = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x, ++k) {
            const float across = printed.slopeX(square.y + y, square.x + x),
                        down = printed.slopeY(square.y + y, square.x + x);
            edges[size_t(k)] = across * across + down * down;
        }
    }
    return edges;
}

/// Of the square's pixels `where`.
float Sum(const Residuals& values, const cv::Mat1b& where, bool squared = false)
{
    float sum = 0;
    for (size_t k = 0; k < values.size(); ++k)
        sum += where(int(k) / SIDE, int(k) % SIDE) ? squared ? values[k] * values[k] : values[k] : 0.f;
    return sum;
}

float SquaredSum(const Residuals& left, const cv::Mat1b& where)
{
    return Sum(left, where, true);
}

Residuals Fitted(const Surface& printed, const cv::Rect& square, const cv::Mat1f& seen)
{
    return Unfitted(printed, square, seen, Nudged(printed.grey, square, seen));
}

/// A square where the twins differ, each laid onto the frame by its own alignment, in the pixels of a's picture.
class SquareInView {
public:
    SquareInView(const Likeness& twins, const Alignment& a, const cv::Mat& pictureOfA, const Alignment& b,
                 const cv::Mat& pictureOfB, const cv::Rect& square)
        : _twins(twins), _square(square), _region(square - cv::Point(REACH, REACH) + cv::Size(2 * REACH, 2 * REACH))
    {
        const cv::Point2d centre = (cv::Point2d(square.tl()) + cv::Point2d(square.br())) / 2;
        const cv::Matx23d firstToFrame = PictureToFrame(a, pictureOfA, centre);
        const cv::Vec2d onB = twins.toB * cv::Vec3d(centre.x, centre.y, 1);
        const cv::Matx23d secondToFrame = Then(twins.toB, PictureToFrame(b, pictureOfB, {onB[0], onB[1]}));
        // Sampled from the level that tiles of the page would be compared on, which is blurred against sensor noise.
        const float magnification = std::abs(Magnification(cv::Matx23f(firstToFrame)));
        const int level = std::clamp(cvFloor(std::log2(magnification) + 0.4f), 0, int(a.frame->levels.size()) - 1);
        const cv::Mat& frame = a.frame->levels[size_t(level)];
        const auto onLevel = [shrink = 1. / (1 << level)](const cv::Matx23d& toFrame) { return toFrame * shrink; };
        if (!IsWithin(frame, onLevel(firstToFrame), _region) || !IsWithin(frame, onLevel(secondToFrame), _region))
            return;
        _seenOnFirst = LaidOver(frame, onLevel(firstToFrame), _region);
        _seenOnSecond = LaidOver(frame, onLevel(secondToFrame), _region);
        _first = LaidOver(pictureOfA, cv::Matx23d(1, 0, 0, 0, 1, 0), _region);
        _second = LaidOver(pictureOfB, twins.toB, _region);
        _onPicture = cv::Rect(-_region.tl(), pictureOfA.size());
    }

    Verdict Told() const
    {
        if (_first.empty())
            return Verdict::Unclear;
        // The view's blur and light, told by the print that the twins share around the square: the blur of the picture
        // that the frame fits best once it is let differ by the paper's grey and the print's contrast. Beyond the
        // page's edge the frame shows the desk.
        cv::Mat1b shared(_region.size(), uchar(0));
        shared(cv::Rect(PAD, PAD, _region.width - 2 * PAD, _region.height - 2 * PAD) & _onPicture).setTo(255);
        for (const cv::Rect& other : _twins.differing)
            shared((other - _region.tl()) & cv::Rect({}, _region.size())).setTo(0);
        double blur = 0, least = HUGE_VAL;
        for (const double tried : BLURS) {
            if (const double misfit = Misfit(Smoothed(_first, tried), _seenOnFirst, shared); misfit < least)
                least = misfit, blur = tried;
        }
        const Surface first(Smoothed(_first, blur)), second(Smoothed(_second, blur));
        const cv::Mat1f seenOnFirst = Evened(first.grey, _seenOnFirst, shared);
        const cv::Mat1f seenOnSecond = Evened(second.grey, _seenOnSecond, shared);

        const std::optional density = NoiseDensity(first, seenOnFirst, second, seenOnSecond);
        if (!density)
            return Verdict::Unclear;
        const cv::Rect square = _square - _region.tl();
        const Residuals apart = Fitted(first, square, second.grey);
        // The pixels where the twins differ most, and those beside them.
        const float most = std::ranges::max(apart, {}, [](float left) { return std::abs(left); });
        cv::Mat1b differs(SIDE, SIDE);
        for (int k = 0; k < SIDE * SIDE; ++k)
            differs(k / SIDE, k % SIDE) = std::abs(apart[size_t(k)]) >= most / 2 ? 255 : 0;
        cv::dilate(differs, differs, cv::Mat());
        return Look{SquaredSum(Fitted(first, square, seenOnFirst), differs),
                    SquaredSum(Fitted(second, square, seenOnSecond), differs), SquaredSum(apart, differs),
                    *density * Sum(Edges(first, square), differs), *density * Sum(Edges(second, square), differs)}
            .Told();
    }

private:
    static constexpr int REACH = PAD + SIDE + MARGIN;

    /// How much of the frame is left unfitted to the print that both twins share around the square, for each unit of
    /// the print's edges.
    std::optional<float> NoiseDensity(const Surface& first, const cv::Mat1f& seenOnFirst, const Surface& second,
                                      const cv::Mat1f& seenOnSecond) const
    {
        const cv::Rect square = _square - _region.tl();
        const cv::Mat1b everywhere(SIDE, SIDE, uchar(255));
        std::vector<float> densities;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const cv::Rect neighbour = square + cv::Point(dx * SIDE, dy * SIDE);
                const cv::Rect roomy = neighbour - cv::Point(MARGIN, MARGIN) + cv::Size(2 * MARGIN, 2 * MARGIN);
                const bool differs = std::ranges::any_of(_twins.differing, [&](const cv::Rect& other) {
                    return ((other - _region.tl()) & neighbour).area() > 0;
                });
                if (differs || (roomy & _onPicture) != roomy || Span(first.grey, neighbour) < FAINTEST_SPAN)
                    continue;
                for (const auto& [printed, seen] :
                     {std::pair(&first, &seenOnFirst), std::pair(&second, &seenOnSecond)}) {
                    if (const float edges = Sum(Edges(*printed, neighbour), everywhere); edges > 0)
                        densities.push_back(SquaredSum(Fitted(*printed, neighbour, *seen), everywhere) / edges);
                }
            }
        }
        return densities.empty() ? std::nullopt : std::optional(Median(densities));
    }

    const Likeness& _twins;
    cv::Rect _square, _region, _onPicture;
    cv::Mat1f _seenOnFirst, _seenOnSecond, _first, _second;
};

} // namespace

TwinInView TellTwins(const Likeness& twins, const Alignment& a, const cv::Mat& pictureOfA, const Alignment& b,
                     const cv::Mat& pictureOfB)
{
    bool first = false, second = false;
    const size_t count = std::min(MOST_SQUARES, twins.differing.size());
    for (size_t i = 0; i < count; ++i) {
        switch (SquareInView(twins, a, pictureOfA, b, pictureOfB, twins.differing[i]).Told()) {
        case Verdict::Unclear:
            break;
        case Verdict::First:
            first = true;
            break;
        case Verdict::Second:
            second = true;
            break;
        case Verdict::Neither:
            return TwinInView::Neither;
        }
    }
    return first == second ? TwinInView::Neither : first ? TwinInView::First : TwinInView::Second;
}

} // namespace Vision
