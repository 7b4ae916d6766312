/*
 * Feeds one filter slight trembles, then a lasting shift: it must ignore the first and follow the
 * second.
 */
#include "platform/vision/tracking/CornerFilter.h"

#include <gmock/gmock.h>

using namespace Vision;

namespace {

constexpr QSize PICTURE{720, 1280};

QPolygonF Shifted(const QPolygonF& corners, QPointF by)
{
    return corners.translated(by);
}

TEST(CornerFilter, HoldsAStillPageExactlyAndFollowsOneThatMoves)
{
    const QPolygonF page({{100, 200}, {600, 210}, {620, 900}, {90, 880}});
    CornerFilter filter;
    filter.Update(page, PICTURE);
    // Each offset is applied to `page` afresh, so the trembles never add up to a drift.
    for (const QPointF tremble : {QPointF(0.2, -0.1), {-0.1, 0.2}, {0.15, 0.15}})
        EXPECT_EQ(filter.Update(Shifted(page, tremble), PICTURE), page);

    const QPolygonF moved = Shifted(page, {40, 0});
    // The filter has three frames to bring the first corner's x from 100 to within 0.5 of 140.
    for (int frame = 0; frame < 3; ++frame)
        filter.Update(moved, PICTURE);
    EXPECT_NEAR(filter.Corners()[0].x(), moved[0].x(), 0.5);
}

} // namespace
