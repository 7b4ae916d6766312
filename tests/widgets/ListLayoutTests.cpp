/*
 * Checks how lists stack and size their rows and how they scroll to one of them, by loading QML
 * scenes and reading positions and heights. Anchored positions grow upwards, so rows further down
 * have more negative ones, while the content of a scrolled list has a positive y equal to the
 * distance scrolled. A layout runs on an explicit UpdateLayout() or on a component's own trigger.
 * Focus requests are followed by a Step() before the result is read.
 */
#include "WidgetTest.h"
#include "widgets/lists/RectTransformMaxSizer.h"
#include "widgets/lists/ScrollRectFocusSetter.h"
#include "widgets/lists/SimpleLayoutGroup.h"

using namespace Testing;
using namespace Platform;
using VONK::UI::ScrollRectFocusSetter;
using VONK::UI::SimpleLayoutGroup;
using enum SimpleLayoutGroup::UpdateChildrenMode;

namespace {

using ListLayoutTest = WidgetTest;

} // namespace

// The heights are chosen so that each rule shows in the sums. Ignored and Off take no space, but
// OutOfView does although it is inactive: a ScrollRectContentObject switches its row off while it
// is out of view, and the rows below would jump if its space went with it.
TEST_F(ListLayoutTest, StacksRowsAndNestedGroupsOnRequest)
{
    Load(R"(
        SceneObject { objectName: "Group"; placement: SceneObject.Top
            SimpleLayoutGroup { childrenControlHeight: true; contentSizeMode: SimpleLayoutGroup.ChildrenPreferedSize }
            SceneObject { objectName: "A"; placement: SceneObject.Top; height: 100 }
            SceneObject { objectName: "Ignored"; placement: SceneObject.Top; height: 500; anchoredPosition: Qt.point(0, -7)
                SimpleLayoutElement { ignoreElement: true } }
            SceneObject { objectName: "Off"; active: false; placement: SceneObject.Top; height: 300 }
            SceneObject { objectName: "OutOfView"; active: false; placement: SceneObject.Top; height: 50
                ScrollRectContentObject {} }
            SceneObject { objectName: "Words"; placement: SceneObject.Top; height: 10
                LayoutElement { label: words }
                RichLabel { id: words; width: parent.width
                    text: "Ein Begriff, dessen Erklärung über mehrere Zeilen reicht. ".repeat(4) } }
            SceneObject { objectName: "Nested"; placement: SceneObject.Top
                SimpleLayoutGroup { childrenControlHeight: true; allowUpdateByParent: true }
                SceneObject { objectName: "Inner"; placement: SceneObject.Top; height: 30
                    SimpleLayoutGroup { childrenControlHeight: true; allowUpdateByParent: true }
                    SceneObject { placement: SceneObject.Top; height: 20 }
                    SceneObject { placement: SceneObject.Top; height: 20 } }
                SceneObject { objectName: "Locked"; placement: SceneObject.Top; height: 10
                    SimpleLayoutGroup { childrenControlHeight: true }
                    SceneObject { placement: SceneObject.Top; height: 5 } } } })");
    const auto top = [&](const char* name) { return stage.Object(name)->AnchoredPosition().y(); };
    const auto height = [&](const char* name) { return stage.Object(name)->height(); };
    auto* group = stage.Get<SimpleLayoutGroup>("Group");

    group->UpdateLayout(OnlyChildren);
    // The text's height depends on the font and the wrapping, so it is read once and the expected
    // positions build on it, with 100 + 50 = 150 above the words.
    const qreal words = height("Words");
    EXPECT_GT(words, 40) << "A label's rows are as high as its text";
    EXPECT_EQ(std::vector({top("A"), top("OutOfView"), top("Words"), top("Nested")}),
              std::vector({0.0, -100.0, -150.0, -150 - words}));
    EXPECT_DOUBLE_EQ(top("Ignored"), -7);
    EXPECT_DOUBLE_EQ(height("Inner"), 30) << "Only the children's groups are laid out";
    EXPECT_DOUBLE_EQ(height("Nested"), 40);
    EXPECT_DOUBLE_EQ(height("Group"), 150 + words + 40);

    group->UpdateLayout(ChildrenOfChildren);
    EXPECT_DOUBLE_EQ(height("Inner"), 40);
    EXPECT_DOUBLE_EQ(height("Locked"), 10) << "A group that does not allow it is left alone";
    // Inner has become 20 + 20 = 40 before Nested adds it to Locked's 10, so the inner groups must
    // be laid out before the outer ones.
    EXPECT_DOUBLE_EQ(height("Nested"), 50);

    group->UpdateLayout(ChildrenOfChildren, true);
    EXPECT_DOUBLE_EQ(height("Locked"), 5);
    EXPECT_DOUBLE_EQ(height("Group"), 150 + words + 45);
}

TEST_F(ListLayoutTest, CapsTheSumOfHeights)
{
    Load(R"(
        Item { id: cap; height: 400 }
        Item { id: first; height: 300 }
        Item { id: second; objectName: "Second"; height: 200 }
        SceneObject { id: sized; objectName: "Sized"; placement: SceneObject.Top; height: 10
            RectTransformMaxSizer { sizeGivers: [first, second]; maxSizeSetter: cap; sizeGetter: sized
                sizeGetterAdditionalSize: 20 } })");
    // 300 + 200 + 20 = 520 is cut to the cap's 400. With the second item at 50 the sum is 370,
    // below the cap, and is taken as it is.
    EXPECT_DOUBLE_EQ(stage.Object("Sized")->height(), 400);
    stage.Items("Second").front()->setHeight(50);
    stage.Step();
    EXPECT_DOUBLE_EQ(stage.Object("Sized")->height(), 370);
}

namespace {

// Rows of 48 in a list of 480: ten are in view at a time.
struct FocusTest : WidgetTest {
    void LoadRows(int count)
    {
        Load(QString(R"(
            StickyList { objectName: "List"; width: parent.width; height: 480
                sections: Repeater { model: %1
                    SceneObject { objectName: "R" + index; placement: SceneObject.Top; height: 48 } } })")
                 .arg(count)
                 .toUtf8());
        focus = stage.Get<ScrollRectFocusSetter>();
        content = stage.Object("List")->GetComponent<ScrollRect>()->Content();
    }

    qreal FocusOn(const QString& row, bool pinned = false)
    {
        focus->SetFocusToElementVertically(stage.Object(row), pinned);
        stage.Step();
        return content->AnchoredPosition().y();
    }

    ScrollRectFocusSetter* focus = nullptr;
    SceneObject* content = nullptr;
};

} // namespace

TEST_F(FocusTest, BringsARowIntoView)
{
    LoadRows(30);
    EXPECT_DOUBLE_EQ(FocusOn("R20"), 960) << "To the top";

    focus->setProperty("focusMode", QVariant::fromValue(ScrollRectFocusSetter::FocusMode::IntoViewport));
    focus->setProperty("bottomPadding", 8);
    EXPECT_DOUBLE_EQ(FocusOn("R22"), 960) << "It is in view already";
    EXPECT_DOUBLE_EQ(FocusOn("R19"), 912) << "From above, to the top";
    EXPECT_DOUBLE_EQ(FocusOn("R3"), 144);
    // The view shows 144 to 624 and row 14 ends at 720, so the list scrolls just far enough to
    // bring in that end and the padding of 8, which is 248.
    EXPECT_DOUBLE_EQ(FocusOn("R14"), 15 * 48 - 480 + 8) << "From above, to the bottom and the padding";

    focus->setProperty("animated", true);
    focus->SetFocusToElementVertically(stage.Object("R25"));
    stage.Step(30);
    EXPECT_GT(content->AnchoredPosition().y(), 248);
    EXPECT_LT(content->AnchoredPosition().y(), 26 * 48 - 480 + 8) << "Still on its way after half a second";
    // 1 is the top. The 80 frames that follow would carry a running animation on towards 776, so
    // the 0 after them shows that it was stopped.
    focus->SetScrollRectNormalizedVerticalPosition(1);
    stage.Step(80);
    EXPECT_DOUBLE_EQ(content->AnchoredPosition().y(), 0) << "Going to the top stops it";
}

TEST_F(FocusTest, LeavesAListThatFitsAlone)
{
    LoadRows(10);
    for (const auto mode :
         {ScrollRectFocusSetter::FocusMode::TopToTop, ScrollRectFocusSetter::FocusMode::IntoViewport}) {
        for (const bool animated : {false, true}) {
            focus->setProperty("focusMode", QVariant::fromValue(mode));
            focus->setProperty("animated", animated);
            // Ten rows of 48 fill the 480 exactly. Row 9 starts at 432, but with nothing to scroll
            // the content must stay at 0, both at once and after the frames an animation would
            // take.
            EXPECT_DOUBLE_EQ(FocusOn("R9"), 0);
            stage.Step(80);
            EXPECT_DOUBLE_EQ(content->AnchoredPosition().y(), 0);
        }
    }
}

TEST_F(FocusTest, APinnedRowReturnsToWhereItWas)
{
    LoadRows(30);
    focus->setProperty("focusMode", QVariant::fromValue(ScrollRectFocusSetter::FocusMode::IntoViewport));
    reader.Wheel({200, 240}, -3);
    // Asserted because the numbers below rest on it: row 8 begins at 384 and so shows 168 below
    // the top of the list.
    ASSERT_DOUBLE_EQ(content->AnchoredPosition().y(), 216);
    auto* layout = stage.Get<SimpleLayoutGroup>("List");

    // A row above it goes away in the same frame, and so it would rise by 48.
    focus->SetFocusToElementVertically(stage.Object("R8"), true);
    // The focus is requested while row 0 is still there, since the pin holds the place that row 8
    // has at that moment. Afterwards row 8 begins at 336, and scrolling to 168 leaves it 168 below
    // the top, as before.
    stage.Object("R0")->SetActive(false);
    layout->UpdateLayout();
    stage.Step();
    EXPECT_DOUBLE_EQ(content->AnchoredPosition().y(), 168);
    EXPECT_DOUBLE_EQ(Corner("R8").y(), 8 * 48 - 216);

    // Without a pin it may rise.
    focus->SetFocusToElementVertically(stage.Object("R8"));
    stage.Object("R1")->SetActive(false);
    layout->UpdateLayout();
    stage.Step();
    EXPECT_DOUBLE_EQ(content->AnchoredPosition().y(), 168);
    // Two rows are gone, so row 8 begins at 288 and shows at 120. It is still in view, so the
    // scroll position is left at 168.
    EXPECT_DOUBLE_EQ(Corner("R8").y(), 6 * 48 - 168);
}

TEST_F(ListLayoutTest, RowsTallerThanTheViewCountByTheirBorders)
{
    Load(R"(
        StickyList { objectName: "List"; width: parent.width; height: 480
            sections: [
                SceneObject { objectName: "ByBorders"; placement: SceneObject.Top; height: 1000
                    ScrollRectContentObject { calculateByBorders: true } },
                SceneObject { objectName: "ByCorners"; placement: SceneObject.Top; height: 1000
                    ScrollRectContentObject {} },
                SceneObject { placement: SceneObject.Top; height: 1000 } ] })");
    const auto scrollTo = [&](qreal offset) {
        // Turns a distance from the top into the normalised position, which is 1 at the top and 0
        // at the bottom: 300 of 2520 gives about 0.88.
        stage.Get<ScrollRectFocusSetter>()->SetScrollRectNormalizedVerticalPosition(1 - offset / (3000 - 480));
        stage.Step();
    };
    scrollTo(300);
    // The view shows 300 to 780, inside a row that runs from 0 to 1000. No corner of it is
    // visible, yet a row that counts by its borders stays active.
    EXPECT_TRUE(stage.Object("ByBorders")->IsActive());
    scrollTo(1300);
    EXPECT_FALSE(stage.Object("ByBorders")->IsActive());
    EXPECT_FALSE(stage.Object("ByCorners")->IsActive()) << "Neither of its corners is in view";
    scrollTo(900);
    EXPECT_TRUE(stage.Object("ByBorders")->IsActive());
    EXPECT_TRUE(stage.Object("ByCorners")->IsActive());
}

TEST_F(ListLayoutTest, AGroupThatComesAndGoesLaysOutTheOneAroundIt)
{
    Load(R"(
        SceneObject { objectName: "Group"; placement: SceneObject.Top
            SimpleLayoutGroup { childrenControlHeight: true; resizeOnStart: true }
            SceneObject { placement: SceneObject.Top; height: 100 }
            SceneObject { objectName: "Folding"; placement: SceneObject.Top; height: 50
                SimpleLayoutGroup { updateParentWhenEnabled: true; updateParentWhenDisabled: true } }
            SceneObject { objectName: "Last"; placement: SceneObject.Top; height: 80 } })");
    EXPECT_DOUBLE_EQ(stage.Object("Last")->AnchoredPosition().y(), -150);
    stage.Object("Folding")->SetActive(false);
    // No Step() comes between: switching the inner group off lays out the outer one within the
    // same call. The outer group is then 100 + 80 = 180 high.
    EXPECT_DOUBLE_EQ(stage.Object("Last")->AnchoredPosition().y(), -100);
    EXPECT_DOUBLE_EQ(stage.Object("Group")->height(), 180);
    stage.Object("Folding")->SetActive(true);
    EXPECT_DOUBLE_EQ(stage.Object("Last")->AnchoredPosition().y(), -150);
}
