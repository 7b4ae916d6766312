#include "platform/vision/matching/Alignment.h"
#include "platform/vision/matching/Pictures.h"
#include "support/PrintedPages.h"

#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <gmock/gmock.h>

using namespace Testing;
using namespace testing;
using namespace Vision;

namespace {

constexpr int TOP = 190;

/// A page that begins as `page` does, down to `TOP`, and goes on as `other`.
QImage BeginningAs(const QImage& page, const QImage& other)
{
    QImage joined = other;
    QPainter(&joined).drawImage(0, 0, page.copy(0, 0, page.width(), TOP));
    return joined;
}

/// Seeds in the part of the page down to `TOP`, where a view of it at `corners` shows them.
std::vector<Anchors> SeedsAtTheTop(const QImage& page, const QPolygonF& corners)
{
    const std::vector<cv::Point2f> sheet{
        {0, 0}, {float(page.width()), 0}, {float(page.width()), float(page.height())}, {0, float(page.height())}};
    std::vector<cv::Point2f> view;
    for (const QPointF corner : corners)
        view.emplace_back(float(corner.x()), float(corner.y()));
    const cv::Matx33f toView = cv::getPerspectiveTransform(sheet, view);
    Anchors seeds;
    for (const float x : {140.f, 300.f, 460.f})
        for (const float y : {70.f, 140.f}) {
            const cv::Vec3f seen = toView * cv::Vec3f(x, y, 1);
            seeds.push_back({{x, y}, {seen[0] / seen[2], seen[1] / seen[2]}});
        }
    return {seeds};
}

AlignmentAttempt AlignHastily(const QImage& page, const QImage& view)
{
    return AlignUnlessHopeless(std::make_shared<PageTiles>(ToGrey(page)), std::make_shared<FramePyramid>(view),
                               SeedsAtTheTop(page, TiltedCorners()));
}

std::optional<Alignment> AlignThoroughly(const QImage& page, const QImage& view)
{
    return Align(std::make_shared<PageTiles>(ToGrey(page)), std::make_shared<FramePyramid>(view),
                 SeedsAtTheTop(page, TiltedCorners()));
}

} // namespace

// Most pages that a search checks are not in view, and some share a heading and its first lines with the one that
// is. Once the rest of their tiles show other print, the search need not try every one of them to refuse the page.
TEST(Aligning, ASearchGivesUpOnAPageThatSharesOnlyItsTopWithTheOneInView)
{
    const QImage page = PrintedPage(3);
    const QImage view = Photograph({{BeginningAs(page, PrintedPage(5)), TiltedCorners()}});

    const std::optional thorough = AlignThoroughly(page, view);
    ASSERT_TRUE(thorough);
    EXPECT_FALSE(thorough->evidence.ProvesPage());
    const auto [alignment, givenUp] = AlignHastily(page, view);
    EXPECT_TRUE(givenUp);
    EXPECT_FALSE(alignment);
}

// Under a hand or another sheet, the page's print is hidden rather than unlike, and the page in view is not given up.
TEST(Aligning, ASearchDoesNotGiveUpOnThePageInViewWhereMuchOfItIsHidden)
{
    const QImage page = PrintedPage(3);
    QImage underAHand = Photograph({{page, TiltedCorners()}});
    QPainter(&underAHand).fillRect(QRectF(QPointF(40, 650), QPointF(700, 1100)), QColor(225, 200, 185));
    const QPolygonF fortyPercent({{40, 720}, {700, 670}, {760, 1400}, {100, 1450}});
    const QImage underABook = Photograph({{page, TiltedCorners()}, {PrintedPage(100), fortyPercent}});
    for (const auto& [what, view] :
         {std::pair("a hand over its lower half", underAHand), {"an exercise book over 40 % of it", underABook}}) {
        SCOPED_TRACE(what);
        const auto [alignment, givenUp] = AlignHastily(page, view);
        EXPECT_FALSE(givenUp);
        ASSERT_TRUE(alignment);
        EXPECT_TRUE(alignment->evidence.ProvesPage());
    }
}
