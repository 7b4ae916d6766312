/*
 * Drives a zoomable picture with simulated fingers and the wheel, and checks its scale, its
 * position and which gestures pass on to the carousel around it. The fixture keeps the fingers
 * that are down in one map, and its helpers change that map and then report it whole to the
 * reader. Most position checks follow one pattern: note which point of the picture lies under a
 * window point, make the gesture, then see where that point has gone. Notes written by the scene
 * tell whether the picture heard a touch or the carousel finished a snap.
 */
#include "WidgetTest.h"
#include "widgets/carousel/ScrollRectGrid.h"
#include "widgets/zoom/PinchZoomObject.h"

using namespace Testing;
using namespace Platform;
using VONK::Library::UI::PinchZoomObject;

namespace {

using Fingers = std::map<int, QPointF>;

// Three pictures in a carousel, as the photo viewer shows them.
struct ZoomTest : WidgetTest {
    ZoomTest()
    {
        Load(R"(
            Carousel { id: carousel; objectName: "Carousel"; width: parent.width; height: parent.height
                pages: Repeater { model: 3
                    ZoomView { objectName: "Zoom" + index
                        contents: Rectangle { anchors.fill: parent; color: "#9CC5EE" }
                        Connections { target: zoom; function onPointerDownEvent() { if (index == 1) note("down") } } } } }
            Connections { target: carousel.grid; function onOnSnapFinished(index) { note("snap" + index) } })");
        stage.Get<ScrollRectGrid>()->MoveTo(1, false);
        zoom = stage.Get<PinchZoomObject>("Zoom1");
        target = zoom->PinchZoomTarget();
        // Drops whatever was noted during the set-up, so that a test hears its own gestures only.
        Heard();
    }

    /// Moves the fingers from where they are to there in ten frames, and lifts none.
    void MoveFingers(const Fingers& to)
    {
        // The steps are reckoned from this copy because the loop overwrites the map. From 300 to
        // 260 a finger moves 4 a frame and lands exactly on its goal in the tenth. The goal must
        // name every finger that is down, or at() throws.
        const Fingers from = fingers;
        for (int frame = 1; frame <= 10; ++frame) {
            for (auto& [id, point] : fingers)
                point = from.at(id) + (to.at(id) - from.at(id)) * frame / 10;
            reader.Touch(fingers);
        }
    }

    void PutDown(int id, QPointF point)
    {
        fingers[id] = point;
        reader.Touch(fingers);
    }

    void Lift(std::initializer_list<int> ids)
    {
        // All the ids go before the one report, so the fingers leave together.
        for (int id : ids)
            fingers.erase(id);
        reader.Touch(fingers);
    }

    /// Where a point of the picture is in the window.
    QPointF InWindow(QPointF local) const { return FlipScreenY(target->LocalToScreen(local)); }
    // The inverse of InWindow(). Take the point before the gesture, as the picture moves under the
    // window afterwards.
    QPointF Under(QPointF window) const { return target->ScreenToLocal(FlipScreenY(window)); }

    // Scales by to / from, within the limits, and leaves fingers 1 and 2 down for the caller to
    // move or lift.
    void Pinch(QPointF center, qreal from, qreal to)
    {
        PutDown(1, center - QPointF(from / 2, 0));
        PutDown(2, center + QPointF(from / 2, 0));
        MoveFingers({{1, center - QPointF(to / 2, 0)}, {2, center + QPointF(to / 2, 0)}});
    }

    PinchZoomObject* zoom = nullptr;
    SceneObject* target = nullptr;
    Fingers fingers;
};

void ExpectNear(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 0.5) << actual.y() << " for " << expected.y();
    EXPECT_NEAR(actual.y(), expected.y(), 0.5);
}

} // namespace

TEST_F(ZoomTest, PinchesAboutTheFingersAndPansWithThem)
{
    const QPointF center(150, 300);
    const QPointF held = Under(center);
    Pinch(center, 100, 200);
    EXPECT_NEAR(zoom->Scale(), 2, 1e-6);
    ExpectNear(InWindow(held), center);

    MoveFingers({{1, fingers[1] + QPointF(30, 20)}, {2, fingers[2] + QPointF(30, 20)}});
    EXPECT_NEAR(zoom->Scale(), 2, 1e-6) << "Moving together does not zoom";
    ExpectNear(InWindow(held), center + QPointF(30, 20));

    // The distance grows from 200 to 600, which would make the scale 6 but for the limit of 4. The
    // next move shrinks it to 40, far enough to reach 1.
    MoveFingers({{1, fingers[1] - QPointF(200, 0)}, {2, fingers[2] + QPointF(200, 0)}});
    EXPECT_DOUBLE_EQ(zoom->Scale(), 4) << "No larger than the largest scale";
    MoveFingers({{1, fingers[1] + QPointF(280, 0)}, {2, fingers[2] - QPointF(280, 0)}});
    EXPECT_DOUBLE_EQ(zoom->Scale(), 1) << "Nor smaller than the smallest";
    Lift({1, 2});

    EXPECT_EQ(Heard(), "down") << "The second finger begins a pinch instead";
    EXPECT_TRUE(stage.Items("Dummy Touch 1").isEmpty()) << "No squares over the picture";
}

TEST_F(ZoomTest, HandsASwipeToTheCarouselOnceTheEdgeIsInView)
{
    Flick({300, 400}, {-60, 0});
    Settle();
    EXPECT_EQ(Heard(), "down snap2") << "At its first scale the whole picture is in view";

    stage.Get<ScrollRectGrid>()->MoveTo(1, false);
    Pinch({200, 420}, 100, 200);
    Lift({1, 2});
    Settle();
    // Clears the note of the pinch, so that the next check hears the flick alone.
    Heard();
    const QPointF left = InWindow(target->Rect().topLeft());
    Flick({300, 400}, {-60, 0});
    Settle();
    EXPECT_EQ(Heard(), "down") << "A zoomed picture pans first";
    EXPECT_LT(InWindow(target->Rect().topLeft()).x(), left.x());

    DragSlowly({100, 400}, {380, 0});
    stage.Step(120);
    EXPECT_NEAR(InWindow(target->Rect().topLeft()).x(), 0, 0.5) << "Up to its left edge";
    Flick({100, 400}, {60, 0});
    Settle();
    // One "down" is from the slow drag, which caused no snap, and one from the flick.
    EXPECT_EQ(Heard(), "down down snap0") << "and from there to the page before";
}

TEST_F(ZoomTest, ASecondFingerDoesNotPinchWhileTheCarouselHasTheDrag)
{
    PutDown(1, {300, 400});
    MoveFingers({{1, {260, 400}}});
    PutDown(2, {320, 400});
    // The fingers spread from 60 to 140 apart, which as a pinch would more than double the scale.
    MoveFingers({{1, {250, 400}}, {2, {390, 400}}});
    Lift({1, 2});
    Settle();

    EXPECT_TRUE(Heard().startsWith("down down snap"));
    EXPECT_DOUBLE_EQ(zoom->Scale(), 1);
}

// A pinch reads two fingers: once fewer are left, whichever way they went, the last one pans.
TEST_F(ZoomTest, EndsThePinchWhenFewerThanTwoFingersAreLeft)
{
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "lifted");
        // The second round would otherwise start from the scale and position the first one left.
        // From 2, the pinch by 150 / 100 gives 3.
        zoom->SetScale(2);
        zoom->ResetPosition();
        Pinch({200, 300}, 100, 150);
        PutDown(3, {200, 700});
        const qreal scale = zoom->Scale();
        ASSERT_NEAR(scale, 3, 1e-6);
        if (cancelled) {
            reader.CancelTouches();
            // The reader has dropped its touches, but this map still holds them; without clearing
            // it, PutDown() would report fingers 1 and 2 again. Finger 3 then returns to the same
            // point, so both cases go on alike.
            fingers.clear();
            PutDown(3, {200, 700});
        } else {
            Lift({1, 2});
        }
        const QPointF held = Under({200, 700});
        // This move goes 8 a frame. The check below allows for 16, two such frames, before the
        // picture follows: the finger travels 140, the held point 124.
        MoveFingers({{3, {200, 620}}});
        MoveFingers({{3, {200, 560}}});
        EXPECT_DOUBLE_EQ(zoom->Scale(), scale);
        // It follows the finger from where the drag began.
        ExpectNear(InWindow(held), {200, 560 + 16});
        Lift({3});
        Settle();
    }
}

TEST_F(ZoomTest, ZoomsWithCtrlAndTheWheel)
{
    const QPointF pointer(120, 200);
    const QPointF held = Under(pointer);
    // Each wheel step is a factor of 1.2: two up give 1.44, and one back down gives 1.2.
    reader.Wheel(pointer, 2, Qt::ControlModifier);
    EXPECT_NEAR(zoom->Scale(), 1.44, 1e-6);
    ExpectNear(InWindow(held), pointer);
    reader.Wheel(pointer, -1, Qt::ControlModifier);
    EXPECT_NEAR(zoom->Scale(), 1.2, 1e-6);

    // Takes a share of the range from 1 to 4, so 0.5 gives 1 + 0.5 * 3 = 2.5, and shares above 1
    // stop at 4.
    zoom->SetZoom(0.5);
    EXPECT_DOUBLE_EQ(zoom->Scale(), 2.5);
    zoom->SetZoom(2);
    EXPECT_DOUBLE_EQ(zoom->Scale(), 4);
}

TEST_F(ZoomTest, ResetsAndMovesAPointToTheCentre)
{
    Pinch({100, 200}, 100, 300);
    Lift({1, 2});
    Settle();
    zoom->ResetScale();
    zoom->ResetPosition();
    EXPECT_DOUBLE_EQ(zoom->Scale(), 1);
    EXPECT_EQ(target->Pivot(), QPointF(0.5, 0.5));
    ExpectNear(target->AnchoredPosition(), {0, 0});

    zoom->SetScale(2);
    // At scale 2 the point (100, 50) lies (200, 100) from the middle, so the picture must move by
    // the negative of that. Six steps are half the way in time, twelve the whole.
    zoom->MoveContentPointToViewportCenter({100, 50});
    stage.Step(6);
    EXPECT_NE(target->AnchoredPosition(), QPointF(-200, -100));
    stage.Step(6);
    EXPECT_EQ(target->AnchoredPosition(), QPointF(-200, -100)) << "In 0.2 s exactly";

    zoom->MoveContentPointToViewportCenter({0, 0});
    stage.Step(3);
    const QPointF caught = target->AnchoredPosition();
    PutDown(1, {200, 400});
    // Longer than the whole move takes, so a movement that had not stopped would show.
    stage.Step(20);
    EXPECT_EQ(target->AnchoredPosition(), caught) << "A touch stops it where it is";
    Lift({1});
}

using ZoomMarkers = WidgetTest;

TEST_F(ZoomMarkers, ShowWhereTheFingersAreOnlyWhenAsked)
{
    WidgetTest& test = *this;
    test.Load(R"(
        SceneObject { anchors.fill: parent; clip: true
            PinchZoomObject {}
            SceneObject { placement: SceneObject.Center; width: 400; height: 400 } })");
    test.stage.Step();
    test.reader.Touch({{1, {150, 400}}});
    test.reader.Touch({{1, {150, 400}}, {2, {250, 400}}});
    EXPECT_TRUE(test.stage.Object("Dummy Touch 1")->IsActive());
    EXPECT_TRUE(test.stage.Object("Dummy Touchcenter")->IsActive());

    // Must hide the markers at once, with both fingers still down and no new touch or step in
    // between.
    test.stage.Get<PinchZoomObject>()->setProperty("visualizeTouches", false);
    EXPECT_FALSE(test.stage.Object("Dummy Touch 1")->IsActive());
    test.reader.Touch({});
}
