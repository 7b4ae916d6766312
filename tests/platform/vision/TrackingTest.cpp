#include "platform/vision/recognition/PageFinder.h"
#include "platform/vision/tracking/PagePose.h"
#include "platform/vision/tracking/TrackedPages.h"
#include "support/PrintedPages.h"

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
        const std::optional next = tracked.Tracks().at(1).sighting.FollowInto(Frame(picture));
        tracked.Update(next ? std::vector{*next} : std::vector<Sighting>(), {});
        return next.has_value();
    }

    double DistanceFrom(const QPolygonF& corners) const
    {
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
    const QPolygonF first = tracked.Tracks().at(1).filter.Corners();
    for (int frame = 0; frame < 8; ++frame) {
        ASSERT_TRUE(Follow(View(TiltedCorners())));
        EXPECT_LT(DistanceFrom(first), 0.5);
    }

    // Further in each frame than from one line of text to the next, and in the end half out of the picture.
    for (int frame = 1; frame <= 10; ++frame) {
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

    for (int frame = 0; frame < 30; ++frame)
        tracked.Update({}, {});
    EXPECT_THAT(tracked.Missing(), ElementsAre(1));
    tracked.NoteSearch(tracked.Missing(), {});
    tracked.Update({}, {});
    EXPECT_THAT(tracked.Tracks(), IsEmpty());
}

TEST(PagePose, IsRecoveredFromTheCorners)
{
    const QVector3D position(0.2f, -0.1f, 2.5f);
    const QQuaternion rotation = QQuaternion::fromEulerAngles(-55, 20, 10);
    QPolygonF corners;
    for (const QVector3D corner : {QVector3D(-0.5, 0, 0.7f), {0.5, 0, 0.7f}, {0.5, 0, -0.7f}, {-0.5, 0, -0.7f}})
        corners << CameraToPicture(CAMERA_SIZE).map(position + rotation.rotatedVector(corner)).toPointF();
    ASSERT_LT(corners[0].y(), corners[3].y()) << "the page's top is at the picture's top";

    const auto pose = Vision::PagePose::FromCorners(corners, CAMERA_SIZE, 1.4);
    EXPECT_LT((pose.Position() - position).length(), 1e-3);
    EXPECT_GT(std::abs(QQuaternion::dotProduct(pose.Rotation(), rotation)), 0.99999);
}

} // namespace
