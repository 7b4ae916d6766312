/*
 * Loads one scene with a carousel, page dots, switches, chips and a sticky list, works it by touch
 * and wheel, and checks the outcome for each screen format listed at the end. Handlers inside the
 * scene join the widgets: a finished snap sets the page of the dots, and one property folds the
 * switch and chip states together and writes a note when it changes. The checks come after
 * Settle(), once the movements have had time to end.
 */
#include "WidgetTest.h"
#include "widgets/carousel/Pager.h"
#include "widgets/carousel/ScrollRectGrid.h"

using namespace Testing;

namespace {

struct Templates : WidgetTest, testing::WithParamInterface<ScreenFormat> {
    Templates() : WidgetTest(GetParam()) {}
};

} // namespace

TEST_P(Templates, WorkAsTheyCome)
{
    // Sections 0, 3 and 6 are headlines without rows; section 1, for example, is "Kapitel 1" with
    // five rows of 48.
    Load(R"(
        Rectangle { anchors.fill: parent; color: Theme.surface }
        Carousel { id: carousel; objectName: "Carousel"; width: parent.width; height: 200
            pages: Repeater { model: ["#9CC5EE", "#A8D8B9", "#F5D491"]
                ZoomView { aspectRatio: 1.5; contents: Rectangle { anchors.fill: parent; color: modelData } } } }
        PageDots { id: dots; pageCount: 3; y: 200; anchors.horizontalCenter: parent.horizontalCenter }
        Connections { target: carousel.grid; function onOnSnapFinished(index) { dots.pager.SetPage(index) } }

        SegmentedSwitch { id: order; objectName: "Order"; x: 16; y: 240; leftText: "A–Z"; rightText: "Kapitel" }
        SlideSwitch { id: on; objectName: "On"; x: 272; y: 238 }
        SlideSwitch { x: 332; y: 238 }
        SceneObject { x: 16; y: 296
            ToggleGroup { id: group }
            Row { spacing: 8
                ToggleChip { id: first; group: group; text: "Videos"; selected: true }
                ToggleChip { id: second; group: group; text: "Bilder" } } }

        StickyList { objectName: "List"; y: 356; width: parent.width; height: parent.height - y
            sections: Repeater { model: 9
                StickySection { isHeadline: index % 3 == 0; title: (isHeadline ? "Band " : "Kapitel ") + index
                    rows: Repeater { model: isHeadline ? 0 : 5
                        SceneObject { placement: SceneObject.Top; height: 48
                            ScrollRectContentObject {}
                            PlainLabel { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "Begriff " + index }
                            Divider { width: parent.width } } } } } }
        property bool allSwitched: order.isRight && on.progress == 1 && second.selected && !first.selected
        onAllSwitchedChanged: note(allSwitched))");
    stage.Get<ScrollRectGrid>()->MoveTo(0, false);

    Flick({250, 100}, {-90, 0});
    reader.Tap(Text("Kapitel", "Order"));
    reader.Tap("On");
    reader.Tap(Text("Bilder"));
    reader.Wheel({200, 600}, -5);
    Settle();
    stage.Screenshot("widgets");

    EXPECT_EQ(stage.Get<Pager>()->CurrentPage(), 1);
    // The handler notes every change, so the last note is what counts. Heard() trims the space
    // that note() puts after it.
    EXPECT_TRUE(Heard().endsWith("true"));
    EXPECT_TRUE(reader.Sees(Text("Band 0")));
    EXPECT_TRUE(reader.Sees(Text("Kapitel 2")));
}

// The test names come from the printed formats, so each one must print as a distinct, valid name.
INSTANTIATE_TEST_SUITE_P(, Templates, testing::Values(PHONE, TABLET), testing::PrintToStringParamName());
