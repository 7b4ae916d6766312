#include "platform/vision/matching/SquareFit.h"

#include <opencv2/imgproc.hpp>

#include <bitset>

namespace Vision::SquareFit {

namespace {

/// How much lighter or darker against the paper the print of one square may be than that of the other: our grey and a
/// publisher's weigh the colours of a figure otherwise, and a camera's light is not the paper's.
constexpr float LEAST_CONTRAST = 0.5f;
constexpr float MOST_CONTRAST = 2;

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

} // namespace

Surface::Surface(cv::Mat1f picture) : grey(std::move(picture))
{
    cv::Sobel(grey, slopeX, CV_32F, 1, 0, 3, 1. / 8);
    cv::Sobel(grey, slopeY, CV_32F, 0, 1, 3, 1. / 8);
    cv::Laplacian(grey, curvature, CV_32F);
}

cv::Mat1f Smoothed(const cv::Mat& picture, double blur)
{
    cv::Mat1f smooth;
    picture.convertTo(smooth, CV_32F);
    cv::GaussianBlur(smooth, smooth, {}, blur);
    return smooth;
}

Residuals Unfitted(const Surface& printed, const cv::Rect& square, const cv::Mat1f& seen, const cv::Rect& there)
{
    // A least-squares fit of the difference to a curve of the print's grey, and to its slopes and curvature. Another
    // grey of a page in colour makes each colour of a figure lighter or darker against the paper by its own measure:
    // the curve may be steeper or flatter than even, but within bounds at the square's darkest and lightest grey, and
    // so in between, or a value that is missing could be fitted away.
    constexpr int TERMS = 6, STEEPNESS = 1;
    double darkest, lightest;
    cv::minMaxLoc(printed.grey(square), &darkest, &lightest);
    const float middle = float(darkest + lightest) / 2, half = std::max(float(lightest - darkest) / 2, 1.f);
    Residuals difference;
    std::array<cv::Vec<float, TERMS>, SIDE * SIDE> terms;
    cv::Matx<float, TERMS, TERMS> normal = cv::Matx<float, TERMS, TERMS>::zeros();
    cv::Vec<float, TERMS> right = cv::Vec<float, TERMS>::all(0);
    for (int y = 0, k = 0; y < SIDE; ++y) {
        const float* grey = printed.grey[square.y + y] + square.x;
        const float *slopeX = printed.slopeX[square.y + y] + square.x,
                    *slopeY = printed.slopeY[square.y + y] + square.x;
        const float* curvature = printed.curvature[square.y + y] + square.x;
        const float* shown = seen[there.y + y] + there.x;
        for (int x = 0; x < SIDE; ++x, ++k) {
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
    for (int k = 0; k < SIDE * SIDE; ++k)
        difference[k] -= fit.dot(terms[k]);
    return difference;
}

float Unexplained(const Surface& printed, const cv::Rect& square, const cv::Mat1f& seen, const cv::Rect& there)
{
    Residuals difference = Unfitted(printed, square, seen, there);
    for (float& left : difference)
        left = std::abs(left);
    float largest = 0;
    for (int y = 0; y + 1 < SIDE; ++y) {
        for (int x = 0; x + 1 < SIDE; ++x) {
            const float* above = &difference[size_t(y * SIDE + x)];
            largest = std::max(largest, above[0] + above[1] + above[SIDE] + above[SIDE + 1]);
        }
    }
    return largest / 4;
}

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

} // namespace Vision::SquareFit
