/*
 * Plays touches on small QML scenes and checks which events the gesture components raise, and in
 * what order. Each handler in a scene calls note(), and Heard() hands back the notes gathered
 * since it was last called, joined by spaces. An expectation therefore covers the time since the
 * previous Heard(), and a call added or left out shifts the texts after it. The swipe tests split
 * that time at the release of the pointer; the listener tests take whole gestures at once.
 */
#include "WidgetTest.h"

using namespace Testing;

namespace {

// A screen of 420 dpi: the default thresholds of 40 UI pixels become 105 screen pixels.
constexpr ScreenFormat DENSE{"dense", {400, 840}, 420};

struct SwipeTest : WidgetTest {
    SwipeTest() : WidgetTest(DENSE) {}

    void LoadSwipes(const QByteArray& values = {})
    {
        LoadBare(R"(
            SceneObject { anchors.fill: parent
                SwipeObject { )"
                 + values + R"(
                    onSwipeLeft: note("left"); onSwipeRight: note("right")
                    onSwipeUp: note("up"); onSwipeDown: note("down") } })");
    }

    /// Drags by that much in so many frames, and says what was heard before the release.
    QString Swipe(QPointF by, int frames, QPointF from = {150, 400})
    {
        reader.Press(from);
        for (int frame = 1; frame <= frames; ++frame)
            reader.MoveTo(from + by * frame / frames);
        // Has to be read before the release: this also empties the notes, so the caller's next
        // Heard() holds only what the release itself raised.
        const QString during = Heard();
        reader.Release();
        return during;
    }
};

} // namespace

TEST_F(SwipeTest, RecognisesAFastSwipeWhileDraggingAndAnyOtherOnRelease)
{
    LoadSwipes();
    EXPECT_EQ(Swipe({120, 0}, 9), "right") << "120 pixels in 0.15 s";
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Swipe({-120, 0}, 30), "") << "The same in 0.5 s";
    EXPECT_EQ(Heard(), "left");
    EXPECT_EQ(Swipe({100, 0}, 30), "");
    EXPECT_EQ(Heard(), "") << "Short of 105 pixels";
    EXPECT_EQ(Swipe({150, -150}, 30), "");
    EXPECT_EQ(Heard(), "right up") << "A diagonal swipe raises each of its two events once";
    EXPECT_EQ(Swipe({-130, 130}, 6), "left");
    EXPECT_EQ(Heard(), "") << "A fast one raises nothing more on release";
}

TEST_F(SwipeTest, KeepsToItsDirection)
{
    LoadSwipes("swipeDirection: SwipeObject.Vertical");
    EXPECT_EQ(Swipe({150, 0}, 6), "");
    EXPECT_EQ(Heard(), "");
    Swipe({0, 150}, 30);
    EXPECT_EQ(Heard(), "down");
}

TEST_F(SwipeTest, KeepsADistanceThatWouldNotFitOnTheScreenUnscaled)
{
    // At 420 dpi, 200 UI pixels would be 200 * 420 / 160 = 525 screen pixels, more than the width
    // of 400. The distance then counts as 200 screen pixels: 190 is too short and 250 is enough.
    LoadSwipes("minSwipeDistance: 200; swipeMode: SwipeObject.DistanceBetweenUpAndDown");
    Swipe({0, -190}, 30);
    EXPECT_EQ(Heard(), "");
    // Starts at x 300 so that the finger ends at 50, still on the screen. Swipe() has already
    // taken the notes of the drag, so the "left" heard next came with the release, although the
    // drag was fast.
    Swipe({-250, 0}, 6, {300, 400});
    EXPECT_EQ(Heard(), "left");
}

namespace {

struct ListenerTest : WidgetTest {
    ListenerTest()
    {
        LoadBare(R"(
            SceneObject { objectName: "Card"; x: 100; y: 100; width: 200; height: 200
                LibraryInteractionListener {
                    onPointerDownInside: note("downIn"); onPointerDownOutside: note("downOut")
                    onPointerUpInside: note("upIn"); onPointerUpOutside: note("upOut")
                    onClickInside: note("clickIn"); onClickOutside: note("clickOut")
                    onDragBeginInside: note("dragIn"); onDragBeginOutside: note("dragOut")
                    onSwipeInside: way => note("swipe" + way.x + "," + way.y)
                    onDragInSide: note("dragging"); onDragOutside: note("draggingOut")
                    onDragEndInSide: note("endIn"); onDragEndOutside: note("endOut") }
                RectTransformInteractionListener { onClickInside: note("appClickIn"); onClickOutside: note("appClickOut") }
                RectTransformPressDownListener { onPressDownInside: note("pressIn"); onPressDownOutside: note("pressOut") } }
            SceneObject { objectName: "Button"; x: 100; y: 500; width: 200; height: 60
                Button { onClicked: evaluator.EvaluateClick() }
                MultiTouchClickEvaluator { id: evaluator
                    onOnClickWithMultitouch: note("multi"); onOnClickWithoutMultitouch: note("single") } })");
    }
};

} // namespace

TEST_F(ListenerTest, ReportEachStageOfAGestureBySide)
{
    reader.Press({150, 150});
    reader.MoveTo({162, 150});
    reader.MoveTo({170, 150});
    reader.MoveTo({180, 150});
    reader.Release();
    EXPECT_EQ(Heard(), "downIn pressIn dragIn swipe12,0 dragging dragging upIn endIn");

    reader.Press({150, 150});
    reader.MoveTo({150, 180});
    // The card ends at y 300, so the release is outside. The drag events keep the side of the
    // press, while the up event goes by where the pointer is lifted. In the swipe's vector y
    // counts upwards, so 30 down is heard as -30.
    reader.MoveTo({150, 400});
    reader.Release();
    EXPECT_EQ(Heard(), "downIn pressIn dragIn swipe0,-30 dragging upOut") << "A drag ends only where it began";

    reader.TapAt({150, 150});
    EXPECT_EQ(Heard(), "downIn pressIn upIn clickIn appClickIn");
    reader.TapAt({50, 50});
    EXPECT_EQ(Heard(), "downOut pressOut upOut clickOut appClickOut");
    reader.Press({50, 50});
    reader.MoveTo({150, 150});
    stage.Step();
    reader.Release();
    EXPECT_EQ(Heard(), "downOut pressOut dragOut draggingOut upIn") << "No click across the edge";
}

TEST_F(ListenerTest, TellsAClickDuringAMultiTouchFromAPlainOne)
{
    reader.Touch({{1, {200, 530}}});
    reader.Touch({{1, {200, 530}}, {2, {300, 700}}});
    // Finger 1 leaves the button while finger 2 still rests elsewhere, which makes the click a
    // multi-touch one. Both fingers are off the card, yet its listeners report one press and one
    // release for the pair.
    reader.Touch({{2, {300, 700}}});
    reader.Touch({});
    reader.TapAt({200, 530});
    EXPECT_EQ(Heard(), "downOut pressOut multi upOut clickOut appClickOut "
                       "downOut pressOut single upOut clickOut appClickOut");
}
