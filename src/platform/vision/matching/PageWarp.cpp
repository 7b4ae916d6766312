#include "platform/vision/matching/PageWarp.h"

#include <array>
#include <span>

namespace Vision {

namespace {

/// Distances are measured in this many pixels while fitting, which keeps the equations well conditioned.
constexpr double UNIT = 100;

/// How far along the page an anchor's left-over reaches, in pixels of the page.
constexpr float BEND_REACH = 32.f;

/// Keeps the bend from tilting and curving where the anchors give no reason to.
constexpr float STIFFNESS = 0.01f;

cv::Matx33d Centring(const std::vector<Anchor>& anchors, cv::Point2f Anchor::*side)
{
    cv::Point2d centre;
    for (const Anchor& anchor : anchors)
        centre += cv::Point2d(anchor.*side) / double(anchors.size());
    return {1 / UNIT, 0, -centre.x / UNIT, 0, 1 / UNIT, -centre.y / UNIT, 0, 0, 1};
}

cv::Matx33d FitPlane(const std::vector<Anchor>& anchors)
{
    using Row = cv::Vec<double, 8>;
    cv::Matx<double, 8, 8> normal;
    Row right;
    const auto demand = [&](const Row& row, double value) {
        normal += row * row.t();
        right += row * value;
    };

    const cv::Matx33d page = Centring(anchors, &Anchor::page), frame = Centring(anchors, &Anchor::frame);
    for (const Anchor& anchor : anchors) {
        const cv::Vec3d p = page * cv::Vec3d(anchor.page.x, anchor.page.y, 1);
        const cv::Vec3d f = frame * cv::Vec3d(anchor.frame.x, anchor.frame.y, 1);
        demand({p[0], p[1], 1, 0, 0, 0, -p[0] * f[0], -p[1] * f[0]}, f[0]);
        demand({0, 0, 0, p[0], p[1], 1, -p[0] * f[1], -p[1] * f[1]}, f[1]);
    }

    // Faint wishes for no shear and no perspective. They decide only when the anchors are few or in one line.
    constexpr double shear = 0.02, perspective = 0.1;
    demand({shear, 0, 0, 0, -shear, 0, 0, 0}, 0);
    demand({0, shear, 0, shear, 0, 0, 0, 0}, 0);
    demand({0, 0, 0, 0, 0, 0, perspective, 0}, 0);
    demand({0, 0, 0, 0, 0, 0, 0, perspective}, 0);

    const Row h = normal.solve(right, cv::DECOMP_CHOLESKY);
    return frame.inv() * cv::Matx33d(h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], 1) * page;
}

} // namespace

PageWarp::PageWarp(std::vector<Anchor> anchors) : _anchors(std::move(anchors)), _plane(FitPlane(_anchors))
{
    for (const Anchor& anchor : _anchors)
        _leftOver.push_back(anchor.frame - OnPlane(anchor.page));
}

cv::Point2f PageWarp::OnPlane(cv::Point2f page) const
{
    const cv::Vec3f point = _plane * cv::Vec3f(page.x, page.y, 1);
    return cv::Point2f(point[0], point[1]) / std::max(point[2], 0.01f);
}

cv::Matx23f PageWarp::Around(cv::Point2f page) const
{
    return Around(page, _anchors.size());
}

float PageWarp::Disagreement(size_t anchor) const
{
    const cv::Matx23f expected = Around(_anchors[anchor].page, anchor);
    const cv::Point2f miss = _anchors[anchor].frame - cv::Point2f(expected(0, 2), expected(1, 2));
    return float(cv::norm(miss)) / std::abs(Magnification(expected));
}

float PageWarp::Strain(cv::Point2f page) const
{
    const cv::Matx22f bent = Around(page).get_minor<2, 2>(0, 0), flat = PlaneAround(page).get_minor<2, 2>(0, 0);
    return float(cv::norm(flat.inv() * bent - cv::Matx22f::eye()));
}

cv::Matx23f PageWarp::PlaneAround(cv::Point2f page) const
{
    const auto slope = [&](cv::Point2f step) { return (OnPlane(page + step) - OnPlane(page - step)) / 2; };
    const cv::Point2f across = slope({1, 0}), down = slope({0, 1}), at = OnPlane(page);
    return {across.x, down.x, at.x, across.y, down.y, at.y};
}

// Fits a parabolic surface to the left-overs, near anchors counting most. A flat fit would lag behind wherever the page
// curls ever more steeply, as it does towards the spine.
// Every tile that is laid asks here, and most anchors are too far to count: their spreads are found in one sweep that
// vector instructions can take, and only the few near ones are weighed. The solver reads only the lower half of the
// symmetric equations.
cv::Matx23f PageWarp::Around(cv::Point2f page, size_t ignored) const
{
    thread_local std::vector<float> spreads;
    const size_t count = _anchors.size();
    spreads.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const cv::Point2f offset = (_anchors[i].page - page) / BEND_REACH;
        spreads[i] = 1 + offset.dot(offset);
    }
    if (ignored < count)
        spreads[ignored] = std::numeric_limits<float>::max();
    // In four lanes, which the least of them does not depend on.
    std::array<float, 4> least;
    least.fill(std::numeric_limits<float>::max());
    size_t i = 0;
    for (; i + least.size() <= count; i += least.size())
        for (size_t lane = 0; lane < least.size(); ++lane)
            least[lane] = std::min(least[lane], spreads[i + lane]);
    for (; i < count; ++i)
        least[0] = std::min(least[0], spreads[i]);
    const float nearest = std::ranges::min(least);

    constexpr float closest = 0.1f;
    // Beyond this spread, an anchor's closeness is below the least for certain, whatever the rounding.
    const float farthest = nearest / closest * 1.001f;
    // Without a branch, which would be mispredicted at every edge of the near ones.
    thread_local std::vector<size_t> near;
    near.resize(count);
    size_t nearCount = 0;
    for (size_t anchor = 0; anchor < count; ++anchor)
        near[nearCount] = anchor, nearCount += spreads[anchor] <= farthest;

    cv::Matx<float, 6, 6> normal;
    cv::Matx<float, 6, 2> right;
    for (const size_t anchor : std::span(near).first(nearCount)) {
        const float closeness = nearest / spreads[anchor];
        if (closeness < closest)
            continue;
        const auto [x, y] = (_anchors[anchor].page - page) / BEND_REACH;
        const float row[6] = {x, y, 1, x * x, x * y, y * y};
        const float weight = closeness * closeness * closeness;
        for (int r = 0; r < 6; ++r) {
            const float weighted = row[r] * weight;
            for (int c = 0; c <= r; ++c)
                normal(r, c) += weighted * row[c];
            right(r, 0) += weighted * _leftOver[anchor].x, right(r, 1) += weighted * _leftOver[anchor].y;
        }
    }

    // Curvature is trusted only a short way from the anchors.
    const float tilt = STIFFNESS * normal(2, 2), curve = STIFFNESS * normal(2, 2) * nearest * nearest * nearest;
    normal += cv::Matx<float, 6, 6>::diag({tilt, tilt, 0, curve, curve, curve});
    const cv::Matx23f bend = normal.solve(right, cv::DECOMP_CHOLESKY).get_minor<3, 2>(0, 0).t();
    return PlaneAround(page) + bend * cv::Matx33f::diag({1 / BEND_REACH, 1 / BEND_REACH, 1});
}

} // namespace Vision
