/*
 * Finds a page once by a full search, then follows it from frame to frame through its last
 * sighting alone. The tests check how closely the filtered corners keep to the drawn ones, when a
 * page counts as missing or is dropped, and which coverings break the following. A separate test
 * projects a known pose to corners and recovers it from them.
 */
#include "platform/vision/recognition/PageFinder.h"
#include "platform/vision/tracking/PagePose.h"
#include "platform/vision/tracking/TrackedPages.h"
#include "support/PrintedPages.h"

#include <QPainter>

#include <gmock/gmock.h>

using namespace Testing;
using namespace testing;
using namespace Vision;

namespace {

class Tracking : public Test {
protected:
    Tracking()
    {
        finder.Add(1, LearnedPage::FromPicture(page));
        tracked.Update({}, finder.Search(Frame(View(TiltedCorners()))));
    }

    QImage View(const QPolygonF& corners) { return WithSensorNoise(Photograph({{page, corners}}), ++frames); }

    /// Without any search; answers whether the page was seen.
    bool Follow(const QImage& picture)
    {
        // Page 1 must still be tracked here. A failed attempt is passed on as an empty update, so
        // it counts as a frame without the page.
        const std::optional next = tracked.Tracks().at(1).sighting.FollowInto(Frame(picture));
        tracked.Update(next ? std::vector{*next} : std::vector<Sighting>(), {});
        return next.has_value();
    }

    double DistanceFrom(const QPolygonF& corners) const
    {
        // The worst corner decides: distances of 0.2, 0.1, 0.4 and 0.3 give 0.4. Both polygons
        // must list their corners in the same order.
        double largest = 0;
        for (int i = 0; i < 4; ++i)
            largest = std::max(largest, QLineF(tracked.Tracks().at(1).filter.Corners()[i], corners[i]).length());
        return largest;
    }

    const QImage page = PrintedPage(1);
    PageFinder finder;
    TrackedPages tracked;
    int frames = 0;
};

TEST_F(Tracking, AStillPageStandsStillAndAMovingOneIsFollowedWithoutLag)
{
    // Measured against the filter's own first estimate, so this tests for jitter under changing
    // noise, not for accuracy.
    const QPolygonF first = tracked.Tracks().at(1).filter.Corners();
    for (int frame = 0; frame < 8; ++frame) {
        ASSERT_TRUE(Follow(View(TiltedCorners())));
        EXPECT_LT(DistanceFrom(first), 0.5);
    }

    // Further in each frame than from one line of text to the next, and in the end half out of the picture.
    for (int frame = 1; frame <= 10; ++frame) {
        // Points are turned about the picture's origin first and shifted afterwards: by frame 10
        // that is 15 degrees, then 350 across and 250 down.
        const QPolygonF corners =
            QTransform::fromTranslate(35 * frame, 25 * frame).rotate(1.5 * frame).map(TiltedCorners());
        ASSERT_TRUE(Follow(View(corners))) << frame;
        EXPECT_LT(DistanceFrom(corners), 1.5) << frame;
    }
}

TEST_F(Tracking, APageIsLostOnlyAfterManyFramesAndASearchWithoutIt)
{
    const QImage other = Photograph({{PrintedPage(2), TiltedCorners()}});
    EXPECT_FALSE(Follow(other));
    tracked.NoteSearch(tracked.Missing(), {});
    EXPECT_FALSE(Follow(Photograph({})));
    EXPECT_TRUE(Follow(View(TiltedCorners())));

    // Thirty misses alone leave the page tracked but missing; it is gone only after a search
    // without it and one more update.
    for (int frame = 0; frame < 30; ++frame)
        tracked.Update({}, {});
    EXPECT_THAT(tracked.Missing(), ElementsAre(1));
    tracked.NoteSearch(tracked.Missing(), {});
    tracked.Update({}, {});
    EXPECT_THAT(tracked.Tracks(), IsEmpty());
}

// Following a page looks at less than a search does, but it still tells a page that is partly hidden from one that is
// gone: turned over to its bare back, under a hand whole, or replaced by another.
TEST_F(Tracking, APageIsFollowedUnderAHandOverPartOfItButNotOnceItIsHiddenOrTurnedOver)
{
    const auto underAHand = [&](const QRectF& hand) {
        QImage view = View(TiltedCorners());
        // The temporary painter ends with this statement, before the picture is returned.
        QPainter(&view).fillRect(hand, QColor(225, 200, 185));
        return view;
    };
    QImage sameTop = PrintedPage(7);
    // Only the top 190 rows are the tracked page's, so a match there must not be enough.
    QPainter(&sameTop).drawImage(0, 0, page.copy(0, 0, page.width(), 190));
    QImage back(page.size(), QImage::Format_RGB32);
    back.fill(Qt::white);
    const struct {
        const char* what;
        QImage view;
        bool followed;
    } cases[] = {
        {"a hand over its lower half", underAHand({QPointF(40, 650), QPointF(700, 1100)}), true},
        {"a hand over most of it", underAHand({QPointF(0, 200), QPointF(720, 1100)}), false},
        {"turned over", WithSensorNoise(Photograph({{back, TiltedCorners()}}), 0), false},
        {"another page in its place", WithSensorNoise(Photograph({{PrintedPage(7), TiltedCorners()}}), 0), false},
        {"a page that begins as it does", WithSensorNoise(Photograph({{sameTop, TiltedCorners()}}), 0), false},
    };
    for (const auto& [what, view, followed] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Follow(view), followed);
        // Brings the page back after each case, so that misses don't add up and the next case
        // starts from a good sighting.
        ASSERT_TRUE(Follow(View(TiltedCorners())));
    }
}

TEST(PagePose, IsRecoveredFromTheCorners)
{
    // The page is 1 wide and 1.4 high, from z = 0.7 at its top to -0.7, which is the 1.4 handed to
    // FromCorners.
    const QVector3D position(0.2f, -0.1f, 2.5f);
    const QQuaternion rotation = QQuaternion::fromEulerAngles(-55, 20, 10);
    QPolygonF corners;
    for (const QVector3D corner : {QVector3D(-0.5, 0, 0.7f), {0.5, 0, 0.7f}, {0.5, 0, -0.7f}, {-0.5, 0, -0.7f}})
        corners << CameraToPicture(CAMERA_SIZE).map(position + rotation.rotatedVector(corner)).toPointF();
    ASSERT_LT(corners[0].y(), corners[3].y()) << "the page's top is at the picture's top";

    const auto pose = Vision::PagePose::FromCorners(corners, CAMERA_SIZE, 1.4);
    EXPECT_LT((pose.Position() - position).length(), 1e-3);
    // A quaternion and its negative are the same rotation, hence the absolute value. The bound
    // allows about half a degree.
    EXPECT_GT(std::abs(QQuaternion::dotProduct(pose.Rotation(), rotation)), 0.99999);
}

} // namespace
