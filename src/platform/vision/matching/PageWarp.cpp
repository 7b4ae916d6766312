#include "platform/vision/matching/PageWarp.h"

namespace Vision {

namespace {

/// Distances are measured in this many pixels while fitting, which keeps the equations well conditioned.
constexpr double UNIT = 100;

/// How far along the page an anchor's left-over reaches, in pixels of the page.
constexpr float BEND_REACH = 45.f;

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

cv::Matx23f PageWarp::Around(cv::Point2f page, size_t ignored) const
{
    // A linear fit to the left-overs in which near anchors count most.
    cv::Matx33f normal;
    cv::Matx32f right;
    const float reach = BEND_REACH;
    for (size_t i = 0; i < _anchors.size(); ++i) {
        if (i == ignored)
            continue;
        const cv::Point2f offset = (_anchors[i].page - page) / reach;
        const float spread = 1 + offset.dot(offset);
        const cv::Vec3f row(offset.x, offset.y, 1), weighted = row * (1 / (spread * spread * spread));
        normal += weighted * row.t();
        right += weighted * cv::Matx12f(_leftOver[i].x, _leftOver[i].y);
    }
    const float stiffness = 0.05f * normal(2, 2);
    normal += cv::Matx33f::diag({stiffness, stiffness, 0});
    const cv::Matx32f bend = (normal * (1 / normal(2, 2))).inv() * right * (1 / normal(2, 2));

    const cv::Point2f at = OnPlane(page) + cv::Point2f(bend(2, 0), bend(2, 1));
    const auto slope = [&](cv::Point2f step, int axis) {
        return (OnPlane(page + step) - OnPlane(page - step)) / 2 + cv::Point2f(bend(axis, 0), bend(axis, 1)) / reach;
    };
    const cv::Point2f across = slope({1, 0}, 0), down = slope({0, 1}, 1);
    return {across.x, down.x, at.x, across.y, down.y, at.y};
}

} // namespace Vision
