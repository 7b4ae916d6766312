/*
 * Scrolls lists with sticky headers in two ranks, headlines and the sections below them, and
 * checks where the headers stand, which object holds them and which rows are switched on. One
 * fixture has six sections with known heights, so positions can be calculated exactly; the other
 * has 5,000 rows and counts how often objects below them are looked at. Input goes through the
 * wheel or a drag, and the headers are checked only after a frame has passed.
 */
#include "WidgetTest.h"
#include "support/StickyHeaderCases.h"
#include "widgets/lists/ComponentsBelow.h"
#include "widgets/lists/ScrollRectStickyViewport.h"
#include "widgets/lists/SimpleLayoutGroup.h"

using namespace Testing;
using namespace Platform;

namespace {

// The sections of the shared cases, which the glossary's list follows as well.
struct StickyListTest : WidgetTest {
    // A headline takes 48 units; another section takes 32 for its header and 10 * 48 for its rows,
    // 512 in all. The sections thus start at 0, 48, 560, 1072, 1120 and 1632.
    StickyListTest()
    {
        Load(R"(
            ListModel { id: sections
                ListElement { headline: true; terms: 0 } ListElement { headline: false; terms: 10 }
                ListElement { headline: false; terms: 10 } ListElement { headline: true; terms: 0 }
                ListElement { headline: false; terms: 10 } ListElement { headline: false; terms: 10 } }
            StickyList { id: list; objectName: "List"; width: parent.width; height: parent.height
                function removeSection(index) { sections.remove(index); list.layout.UpdateLayout() }
                sections: Repeater { model: sections
                    StickySection { objectName: "S" + index; isHeadline: headline; title: "Abschnitt " + index
                        rows: Repeater { model: terms
                            SceneObject { objectName: parent.parent.objectName + "Row" + index
                                placement: SceneObject.Top; height: 48; ScrollRectContentObject {} } } } } })");
        content = stage.Object("List")->GetComponent<ScrollRect>()->Content();
    }

    // One wheel notch moves the content by 72, so going from 0 to 504 takes 7. The assertion
    // catches an offset the list cannot reach, but it leaves only this helper, not the calling
    // test.
    void ScrollTo(qreal offset)
    {
        const qreal notches = (offset - content->AnchoredPosition().y()) / 72;
        reader.Wheel({200, 400}, -notches);
        stage.Step();
        ASSERT_DOUBLE_EQ(content->AnchoredPosition().y(), offset);
    }

    qreal HeaderTop(int section) const { return Corner(QString("S%1Header").arg(section)).y(); }
    // A held header is moved to another parent, so the parent's name tells whether and how it is
    // held.
    QString HolderOf(int section) const
    {
        return stage.Object(QString("S%1Header").arg(section))->parentItem()->objectName();
    }

    SceneObject* content = nullptr;
};

} // namespace

TEST_F(StickyListTest, HoldsHeadersInTwoRanksAndPushesThemOut)
{
    for (const StickyHeaderCases::Case& tried : StickyHeaderCases::CASES) {
        SCOPED_TRACE(tried.offset);
        ScrollTo(tried.offset);
        for (const auto& [section, top] : tried.headerTops)
            EXPECT_DOUBLE_EQ(HeaderTop(section), top) << "S" << section;
    }

    // Section 2 starts at 560 and is at 56 on the screen. That leaves 8 units below the headline
    // for the 32 of S1's header, which is being pushed out.
    ScrollTo(504);
    EXPECT_EQ(HolderOf(0), "List");
    EXPECT_EQ(HolderOf(1), "StickyHeadersTempParent");
    ScrollTo(0);
    EXPECT_NE(HolderOf(1), "List");
    EXPECT_NE(HolderOf(1), "StickyHeadersTempParent");
}

TEST_F(StickyListTest, IgnoresHiddenSectionsAndForgetsRemovedOnes)
{
    // Here the headline S3 lies at 1072 - 1080 = -8 and would have pushed S0 away. Once it is
    // hidden, S0 stays at 0 and S4 is held right below it.
    ScrollTo(1080);
    stage.Object("S3")->SetActive(false);
    stage.Step();
    EXPECT_DOUBLE_EQ(HeaderTop(0), 0) << "A hidden headline pushes nothing";
    EXPECT_DOUBLE_EQ(HeaderTop(4), 48) << "and holds nothing";
    EXPECT_FALSE(reader.Sees(Text("Abschnitt 3"))) << "Its own header goes with it";

    stage.Object("S3")->SetActive(true);
    ScrollTo(576);
    // Names are bound to the index, so after the removal the former S3 is called S2 and the former
    // S4 is S3.
    QMetaObject::invokeMethod(stage.Object("List"), "removeSection", Q_ARG(QVariant, 2));
    stage.Step();
    EXPECT_DOUBLE_EQ(HeaderTop(2), 0) << "The headline that followed the removed section is now the third";
    // The new S2 starts at 560, which is -16 on the screen, and the pushed header ends there: -16
    // - 48 = -64.
    EXPECT_DOUBLE_EQ(HeaderTop(0), -64);
    EXPECT_DOUBLE_EQ(HeaderTop(3), 48);
    EXPECT_TRUE(reader.Sees(Text("Abschnitt 2")));
}

TEST_F(StickyListTest, SwitchesOffRowsOutOfViewAndKeepsTheirPlaces)
{
    // Row 3 of S4 is at 1152 + 144 - 1080 = 216, in view. The rows of S1 end at 560, far above,
    // and row 9 of S5 begins at 1016, below the screen.
    ScrollTo(1080);
    EXPECT_FALSE(stage.Object("S1Row3")->IsActive());
    EXPECT_TRUE(stage.Object("S4Row3")->IsActive());
    EXPECT_FALSE(stage.Object("S5Row9")->IsActive());

    // Lays out the list while rows are switched off; the place of S2Row0 further down would be
    // wrong if the layout skipped them.
    QMetaObject::invokeMethod(stage.Get<VONK::UI::SimpleLayoutGroup>("List"), "UpdateLayout");
    ScrollTo(576);
    EXPECT_TRUE(stage.Object("S2Row0")->IsActive());
    EXPECT_FALSE(stage.Object("S1Row9")->IsActive());
    EXPECT_DOUBLE_EQ(Corner("S2Row0").y(), 560 + 32 - 576) << "Rows that were off kept their places";
}

TEST_F(StickyListTest, ScrollsByDragToo)
{
    DragSlowly({200, 700}, {0, -200});
    Settle();
    const qreal offset = content->AnchoredPosition().y();
    EXPECT_GT(offset, 150);
    // Up to 480, section 1 still has the 80 units that the headline and its own header need (560 -
    // 480), so neither header is pushed yet.
    EXPECT_LT(offset, 480);
    EXPECT_DOUBLE_EQ(HeaderTop(0), 0);
    EXPECT_DOUBLE_EQ(HeaderTop(1), 48);
}

namespace {

struct ManyRows : WidgetTest {};

// Counts the looks at it: whatever walks the objects below a row casts each item on its way.
class Probe : public QQuickItem {
public:
    // The row owns the probe as its QObject parent and also finds it among its child items. The
    // counter is shared, so it outlives the probes.
    Probe(QQuickItem& row, std::shared_ptr<int> looks) : _looks(std::move(looks))
    {
        setParent(&row);
        setParentItem(&row);
    }

    // A qobject_cast asks for the meta object through this virtual method, so each cast of the
    // probe is counted. Q_OBJECT would declare the method itself and is therefore left out.
    const QMetaObject* metaObject() const override
    {
        ++*_looks;
        return QQuickItem::metaObject();
    }

private:
    std::shared_ptr<int> _looks;
};

} // namespace

// The glossary holds 5,000 rows. In each frame the headers and the rows are looked at, but not what lies below them.
TEST_F(ManyRows, AreScrolledWithoutWalkingTheirObjects)
{
    Load(R"(
        StickyList { objectName: "List"; width: parent.width; height: parent.height
            sections: Repeater { model: 100
                StickySection { objectName: "S" + index; isHeadline: index % 10 == 0; title: "Abschnitt " + index
                    rows: Repeater { model: 50
                        SceneObject { placement: SceneObject.Top; height: 48; ScrollRectContentObject {}
                            SceneObject { anchors.fill: parent; PlainLabel { text: "Begriff " + index } } } } } } })");
    const auto looks = std::make_shared<int>(0);
    std::vector<SceneObject*> rows;
    // Only children with the sticky component are sections; their second child holds the rows.
    for (const SceneObject* section : stage.Object("List")->Child(0)->Children()) {
        if (section->GetComponent<ScrollRectStickyContent>())
            std::ranges::copy(section->Child(1)->Children(), std::back_inserter(rows));
    }
    ASSERT_EQ(rows.size(), 5000);
    for (SceneObject* row : rows)
        new Probe(*row, looks);
    // Adding the probes may cause looks of its own, so the count starts again after two frames.
    stage.Step(2);
    *looks = 0;

    for (int i = 0; i < 20; ++i)
        reader.Wheel({200, 400}, -5);
    DragSlowly({200, 700}, {0, -500});
    Settle();

    // The limit is for all frames of the wheel turns and the drag together, not for each one.
    EXPECT_LT(*looks, int(rows.size())) << "Not even once are all walked";
    int activeRows = 0;
    int headersAtTheTop = 0;
    for (const SceneObject* section : stage.Object("List")->Child(0)->Children()) {
        if (section->GetComponent<ScrollRectStickyContent>()) {
            activeRows += int(std::ranges::count_if(section->Child(1)->Children(), &SceneObject::IsActive));
            // The header is looked up by name because a held one no longer hangs below its
            // section.
            headersAtTheTop += int(Corner(section->objectName() + "Header").y() == 0);
        }
    }
    // 840 / 48 gives 17 whole rows; two more allow for rows cut off at the upper and lower edge.
    // The lower bound below rules out a list that switched everything off.
    EXPECT_LE(activeRows, 840 / 48 + 2);
    EXPECT_GT(activeRows, 10);
    EXPECT_EQ(headersAtTheTop, 1);
}
