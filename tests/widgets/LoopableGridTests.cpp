/*
 * Runs one set of tests against both loopable grids through their common type LoopableGrid, and
 * one more test against the old grid alone. A Kind supplies the opening of the QML declaration and
 * LoadGrid() completes the scene around it. The tests then swipe or call the grid and read back
 * cell positions, the current index and the notes. Cells are 200 wide, so at rest on cell n the
 * content stands at -200 * n, unless looping has moved that cell.
 */
#include "WidgetTest.h"
#include "widgets/carousel/loopable/OldScrollRectGridLoopable.h"
#include "widgets/carousel/loopable/ScrollRectGridLoopable.h"

using namespace Testing;

namespace {

/// Either grid, as its QML type with what it needs to know its cell size.
struct Kind {
    const char* name;
    // An opened QML block: the scene that uses it adds the settings and the closing brace, and
    // must declare an item with the id sizer, which the old grid refers to.
    QByteArray declaration;
};

void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

const Kind CURRENT{"Current", "ScrollRectGridLoopable {"};
const Kind OLD{"Old", "OldScrollRectGridLoopable { contentElementSizer: sizer; "};

/// Five cells of 200 by 100 at the top of the screen, of which the reader sees the first.
struct LoopableGridScene : WidgetTest {
    explicit LoopableGridScene(Kind kind) : kind(std::move(kind)) {}

    void LoadGrid(const QByteArray& settings)
    {
        LoadBare(R"(
            SceneObject { id: sizer; width: 200; height: 100 }
            SceneObject { objectName: "Grid"; width: 200; height: 100
                )"
                 + kind.declaration + " id: grid; content: cells; " + settings + R"(
                    onSwitchToNextElement: index => note("next" + index)
                    onSwitchToPreviousElement: index => note("previous" + index)
                    onSnapToElementFinished: index => note("snapped" + index) }
                SceneObject { id: cells; width: 1000; height: 100
                    Repeater { model: 5; SceneObject { x: 200 * index; width: 200; height: 100 } } } })");
        grid = stage.Get<LoopableGrid>();
    }

    Platform::SceneObject* Content() const { return stage.Object("Grid")->Child(0); }
    double ContentX() const { return Content()->AnchoredPosition().x(); }
    double CellX(int index) const { return Content()->Child(index)->AnchoredPosition().x(); }
    void SwipeLeft() { Flick({150, 50}, {-100, 0}); }
    // Compares pointers, not letters. That works because each kind here is a copy of CURRENT or
    // OLD and keeps its pointer to the same text.
    bool IsOld() const { return kind.name == OLD.name; }

    Kind kind;
    LoopableGrid* grid = nullptr;
};

struct LoopableGrids : LoopableGridScene, testing::WithParamInterface<Kind> {
    LoopableGrids() : LoopableGridScene(GetParam()) {}
};

struct OldLoopableGrid : LoopableGridScene {
    OldLoopableGrid() : LoopableGridScene(OLD) {}
};

} // namespace

TEST_P(LoopableGrids, AQuickSwipeFromTheLastCellGoesOnToTheFirst)
{
    LoadGrid("");
    grid->MoveTo(4, false);
    stage.Step();
    Heard();
    SwipeLeft();
    Settle();
    // Both go on to the cell behind the last, but the old grid names the event by the direction of
    // the swipe, the current one by the index falling from 4 to 0.
    EXPECT_EQ(Heard(), IsOld() ? "next0 snapped0" : "previous0 snapped0");
    EXPECT_EQ(CellX(0), 1000);
    EXPECT_EQ(CellX(0) + ContentX(), 0);
    EXPECT_EQ(grid->CurrentIndex(), 0);
}

TEST_P(LoopableGrids, WithoutTheLoopTheEndsHoldButMovesStillWrap)
{
    LoadGrid("loopable: false");
    grid->MoveTo(0, false);
    Heard();
    Flick({50, 50}, {100, 0});
    Settle();
    EXPECT_EQ(Heard(), "snapped0");
    EXPECT_EQ(ContentX(), 0);

    grid->MoveTo(4, false);
    EXPECT_EQ(grid->MoveToNext(false), 0);
    EXPECT_EQ(ContentX(), 0);

    // Slowly over more than a cell: where the content stands.
    DragSlowly({190, 50}, {-180, 0});
    DragSlowly({190, 50}, {-190, 0});
    Settle();
    EXPECT_EQ(ContentX(), -400);
    EXPECT_EQ(grid->CurrentIndex(), 2);
}

TEST_P(LoopableGrids, CellsScrollInOnceAndTheMostVisibleOneIsCurrent)
{
    LoadGrid("loopable: false; onCurrentElementChanged: index => note('current' + index)\n"
             "onChildScrollsIn: index => note('in' + index)");
    EXPECT_EQ(Heard(), "in0 current0");
    grid->MoveTo(2, false);
    EXPECT_EQ(grid->CurrentIndex(), 2);
    stage.Step(2);
    EXPECT_EQ(Heard(), "snapped2 current2 in2");
    EXPECT_THAT(grid->GetVisibleChildIndexes(), testing::ElementsAre(2));

    grid->UpdateContentPosition({-450, 0});
    stage.Step();
    // The view covers 450 to 650: 150 of cell 2 and 50 of cell 3. Cell 2 was in view before and
    // remains the most visible, so only in3 is new.
    EXPECT_THAT(grid->GetVisibleChildIndexes(), testing::ElementsAre(2, 3));
    EXPECT_EQ(Heard(), "in3");
}

TEST_P(LoopableGrids, NoCellsNeitherDividesByZeroNorMoves)
{
    LoadBare("SceneObject { id: sizer } SceneObject { width: 200; height: 100; " + kind.declaration
             + " content: cells } SceneObject { id: cells; SceneObject {} } }");
    auto* empty = stage.Get<LoopableGrid>();
    reader.DragFrom({50, 50}, {-100, 0}, 0.1);
    Settle();
    EXPECT_EQ(empty->GetCurrentMostVisibleElementIndex(), 0);
    EXPECT_EQ(empty->GetCurrentScrollValue(), 0);
    EXPECT_EQ(empty->MoveToNext(false), 0);
}

TEST_F(OldLoopableGrid, SnapsOnSmoothlyAcrossTheJump)
{
    LoadGrid("visibleCellsLeft: 1; visibleCellsRight: 1");
    grid->MoveTo(4, false);
    stage.Step();
    grid->UpdateContentPosition({-950, 0});
    stage.Step();
    // Cell 1 has to stand behind cell 0, at 1200 rather than 200, before the move; otherwise the
    // snap would have no jump to cross.
    ASSERT_EQ(CellX(1), 1200);

    grid->MoveTo(1, true);
    double last = ContentX();
    for (int frame = 0; frame < 20; ++frame) {
        stage.Step();
        const double step = ContentX() - last;
        // Each frame moves the content left, except where it is set back by a whole round of 5 *
        // 200 = 1000. That frame's own movement keeps the step from being exactly 1000, hence the
        // margin of 60.
        EXPECT_TRUE(step <= 0 || std::abs(step - 1000) < 60) << ContentX();
        last = ContentX();
    }
    EXPECT_EQ(CellX(1) + ContentX(), 0);
    EXPECT_EQ(grid->CurrentIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(, LoopableGrids, testing::Values(CURRENT, OLD), testing::PrintToStringParamName());
