/*
 * Follows recognition from the camera picture to the content drawn on the page. Most tests start
 * by loading a book of two pages with the first one in view, then change the picture, the scene or
 * a switch and compare the recorded events. Others measure where content lands on the screen and
 * which taps reach it. The last ones check when the camera may run. Several tests reset the event
 * list to "found p1" rather than clearing it, because the fixture drops a loss whose found line is
 * missing.
 */
#include "ARTest.h"

#include "platform/vision/scene/ProjectedPlane.h"
#include "platform/vision/scene/VisionBehaviour.h"
#include "support/Reader.h"

using namespace Testing;
using namespace testing;
using Quality = VONK::AR::TrackingQualityInfo::TrackingQuality;

namespace {

class Scanning : public ARTest {
protected:
    // The page is held up before the load, so it is found as soon as its target is ready. Page p1
    // is 2 units wide, which the drawing tests rely on for their coordinates.
    void LoadBookAndFindFirstPage()
    {
        WritePage("book/p1.jpg", 1);
        WritePage("book/p2.jpg", 2);
        Write("book/imageTargets.json", R"({"targets": [{"filename": "p1.jpg", "targetId": "p1", "width": 2},
                                                        {"filename": "p2.jpg", "targetId": "p2"}]})");
        HoldUp(1);
        Load("book");
        ASSERT_TRUE(Await("found p1"));
    }

    bool CameraRuns() { return Vision::VisionApplication::Instance().Camera().IsActive(); }
};

TEST_F(Scanning, ReportsPagesAsTheyAreTurnedAndPutAway)
{
    EXPECT_NE(ar->GetDeviceTrackingQualityInfo()->Quality, Quality::tracked);
    LoadBookAndFindFirstPage();
    const TrackableEventHandler& first = *ar->GetAllTrackableEventHandlers().front();
    EXPECT_EQ(first.GetTrackableTrackingQualityInfo().Quality, Quality::tracked);
    EXPECT_EQ(ar->GetDeviceTrackingQualityInfo()->Quality, Quality::tracked);
    EXPECT_GT(ar->GetTrackingRating(first), 0.8);

    events = {"found p1"};
    // Swapping the pages must report the loss of p1 before p2 is found.
    HoldUp(2);
    ASSERT_TRUE(Await("found p2"));
    // An empty desk: nothing is tracked any more, and the device's own quality drops too.
    camera->SetPicture(Photograph({}));
    ASSERT_TRUE(Await("lost p2"));

    EXPECT_THAT(events, ElementsAre("found p1", "lost p1", "found p2", "lost p2"));
    EXPECT_EQ(first.GetTrackableTrackingQualityInfo().Quality, Quality::untracked);
    EXPECT_TRUE(ar->GetDeviceTrackingQualityInfo()->TrackingNotReady);
}

TEST_F(Scanning, DrawsContentUprightOnTheTiltedPageAndTakesTapsThere)
{
    ar->SetContentRootTemplate(scene->property("marker").value<QQmlComponent*>());
    LoadBookAndFindFirstPage();
    stage.Step();

    // The page is 2 units wide; the picture is cropped left and right to fill the screen.
    const auto onScreen = [](double x, double y) {
        // Page coordinates start at the middle with y pointing up; x runs from -1 to 1 and y to
        // 990 / 700 either way. They become fractions of the sheet from its top left: (0.2, 0.8)
        // gives 0.5 + 0.1 = 0.6 across and 0.5 - 0.8 / 2.83 = 0.22 down. The result is then scaled
        // to the screen's height.
        const double scale = double(PHONE.size.height()) / CAMERA_SIZE.height();
        const QPointF inPicture = OnSheet(TiltedCorners(), {0.5 + x / 2, 0.5 - y / (2 * 990.0 / 700)});
        return inPicture * scale + QPointF((PHONE.size.width() - CAMERA_SIZE.width() * scale) / 2, 0);
    };
    const Platform::SceneObject& marker = *stage.Object("p1/Marker");
    // The plane's top left and bottom right corners, from its middle (0.5, 0.6) and half its size:
    // 0.5 - 0.3 and 0.6 + 0.2, then 0.5 + 0.3 and 0.6 - 0.2.
    EXPECT_LT(QLineF(marker.mapToScene({0, 0}), onScreen(0.2, 0.8)).length(), 1);
    EXPECT_LT(QLineF(marker.mapToScene({marker.width(), marker.height()}), onScreen(0.8, 0.4)).length(), 1);

    const QImage screen = stage.Screenshot("ar-plane");
    // Both points lie 0.02 inside the corners. Red covers the top left quarter of the blue plane,
    // so a turned or mirrored plane would show the wrong colour.
    EXPECT_EQ(screen.pixelColor(onScreen(0.22, 0.78).toPoint()), Qt::red);
    EXPECT_EQ(screen.pixelColor(onScreen(0.78, 0.42).toPoint()), Qt::blue);
    EXPECT_GT(screen.pixelColor(onScreen(-0.95, 0).toPoint()).lightness(), 180) << "the paper, in the camera picture";

    Reader reader(stage);
    // The first tap is 0.05 beyond the right edge at 0.8 and must not count; the second is inside.
    reader.TapAt(onScreen(0.85, 0.6));
    reader.TapAt(onScreen(0.75, 0.6));
    EXPECT_EQ(marker.property("taps"), 1);
}

TEST_F(Scanning, APlaneThatWouldBeDrawnTallerThanItsMaximumIsDrawnSmallerAboutItsMiddle)
{
    ar->SetContentRootTemplate(scene->property("marker").value<QQmlComponent*>());
    LoadBookAndFindFirstPage();
    stage.Step();
    Platform::SceneObject& marker = *stage.Object("p1/Marker");
    const auto at = [&](double x, double y) { return marker.mapToScene({marker.width() * x, marker.height() * y}); };
    // Measured on the screen between the middles of the top and bottom edges, so it includes the
    // tilt.
    const auto drawnHeight = [&] { return QLineF(at(0.5, 0), at(0.5, 1)).length(); };
    const qreal height = drawnHeight();
    const QPointF middle = at(0.5, 0.5);

    marker.GetComponent<Vision::ProjectedPlane>()->setProperty("maximumHeight", height / 2);
    stage.Step();
    EXPECT_NEAR(drawnHeight(), height / 2, 1);
    EXPECT_LT(QLineF(at(0.5, 0.5), middle).length(), 1);
    EXPECT_NEAR(marker.width() / marker.height(), 0.6 / 0.4, 0.01) << "in its own proportions";

    // Twice the natural height sets no limit, so the plane must grow back from its halved size.
    marker.GetComponent<Vision::ProjectedPlane>()->setProperty("maximumHeight", height * 2);
    stage.Step();
    EXPECT_NEAR(drawnHeight(), height, 1) << "a plane within its maximum keeps its size";
}

TEST_F(Scanning, WhateverSwitchesRecognitionOffLosesThePageUntilItIsBackOn)
{
    LoadBookAndFindFirstPage();
    // Each entry turns recognition off and on by another route. A std::map is walked in key order,
    // so the rounds run from "camera" to "view", not as listed.
    const std::map<std::string, std::function<void(bool)>> switches{
        {"camera", [&](bool on) { ar->SetCameraEnabled(on); }},
        {"tracking", [&](bool on) { ar->SetTrackingEnabled(on); }},
        {"holder", [&](bool on) { ar->ImageTargetsHolder()->SetActive(on); }},
        {"view", [&](bool on) { scene->SetActive(on); }},
        {"data set", [&](bool on) { on ? ar->ActivateDataSet(Path("book")) : ar->DeactivateAllDataSets(); }},
        {"pause", [&](bool on) { stage.device.SetPaused(!on); }},
    };
    for (const auto& [name, turn] : switches) {
        SCOPED_TRACE(name);
        events = {"found p1"};
        turn(false);
        stage.Step(3);
        turn(true);
        // Checked before another step is made, so the page has not been found again yet. The wait
        // below then restores the state the next round starts from.
        EXPECT_THAT(events, ElementsAre("found p1", "lost p1"));
        ASSERT_TRUE(Await("found p1"));
    }
}

TEST_F(Scanning, ACameraThatFailsLosesThePageInViewUntilItSeesItAgain)
{
    LoadBookAndFindFirstPage();
    events = {"found p1"};
    // As an unplugged camera does: its pictures stop, and it says why.
    camera->SetActive(false);
    emit camera->failed("The device was removed");
    stage.Step(3);
    EXPECT_THAT(events, ElementsAre("found p1", "lost p1"));

    // No call to the controller is needed for the page to be found again.
    camera->SetActive(true);
    EXPECT_TRUE(Await("found p1"));
}

TEST_F(Scanning, TheEngineRunsOnlyWhileCameraAndTrackingAreBothAskedFor)
{
    LoadBookAndFindFirstPage();
    events.clear();
    // The camera is already running; starting it again repeats the announcement.
    ar->StartCamera();
    EXPECT_THAT(events, ElementsAre("found p1")) << "a page in view is announced again";
    EXPECT_EQ(ar->GetCameraTexture().format(), QImage::Format_RGB888);

    // Tracking alone does not start the camera, and below the camera alone does not either. It
    // runs once both have been asked for, in whichever order.
    ar->StopCamera();
    ar->EnableTracking();
    EXPECT_FALSE(CameraRuns());
    EXPECT_EQ(ar->GetCameraTexture().size(), CAMERA_SIZE) << "the last picture stays";
    ar->DisableTracking();
    ar->StartCamera();
    EXPECT_FALSE(CameraRuns());
    ar->EnableTracking();
    EXPECT_TRUE(CameraRuns());
}

TEST_F(Scanning, ACameraThatComesBackUnaskedOnResumeIsStopped)
{
    ar->StopCamera();
    stage.device.SetPaused(true);
    // Enabled during the pause, the behaviour brings the camera back on resume although it was
    // stopped through the controller. The next step stops it again.
    stage.Get<Vision::VisionBehaviour>()->SetEnabled(true);
    stage.device.SetPaused(false);
    // Without this the last check could pass for a camera that never came back.
    ASSERT_TRUE(CameraRuns());
    stage.Step();
    EXPECT_FALSE(CameraRuns());
}

} // namespace
