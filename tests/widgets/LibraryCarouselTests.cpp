/*
 * Drives paging grids and a pager with simulated drags and direct calls, then checks the page
 * index, the content's position and the notes left by the QML handlers. The content moves to the
 * left as the index grows, so with pages of 200, page 4 stands at x -800. A released drag is
 * followed by a snap that runs over later frames, so Settle() has to come before the result is
 * read. Heard() empties the notes; a bare call drops what the preparation raised.
 */
#include "WidgetTest.h"
#include "platform/ui/Button.h"
#include "widgets/carousel/library/LibraryPager.h"
#include "widgets/carousel/library/LibraryScrollRectGrid.h"

using namespace Testing;
using Grid = VONK::Library::UI::ScrollRectGrid;
using VONK::Library::UI::Pager;

namespace {

/// Five pages of 200 by 100 at the top of the screen, of which the reader sees the first.
struct LibraryCarousel : WidgetTest {
    void LoadGrid(const QByteArray& settings, int pages = 5)
    {
        // A test may load twice. The earlier scene lies in the same place and is switched off, so
        // that it takes no part in the swipes meant for the new one.
        if (root)
            root->SetActive(false);
        LoadBare(R"(
            SceneObject { objectName: "Grid"; width: 200; height: 100
                LibraryScrollRectGrid { id: grid; content: pages; )"
                 + settings + R"(
                    onSwitchToPage: index => note("page" + index)
                    onSwitchToNextPage: index => note("next" + index)
                    onSwitchToPreviousPage: index => note("previous" + index)
                    onSnapped: index => note("snapped" + index)
                    onDraggedFurtherLastPage: note("further") }
                SceneObject { id: pages; width: 200 * count; height: 100
                    property int count: )"
                 + QByteArray::number(pages) + R"(
                    Repeater { model: pages.count
                        SceneObject { x: 200 * index; width: 200; height: 100; objectName: "Page" + index } } } })");
        grid = root->GetComponentInChildren<Grid>();
    }

    Platform::SceneObject* Content() const { return grid->Object()->Child(0); }
    double ContentX() const { return Content()->AnchoredPosition().x(); }
    // Pages are looked up by child index, which stays the same when looping moves a page: page 0
    // is Child(0) even while it stands behind page 4.
    double PageX(int index) const { return Content()->Child(index)->AnchoredPosition().x(); }
    void SwipeLeft() { Flick({150, 50}, {-100, 0}); }

    Grid* grid = nullptr;
};

/// Three pages as wide as the screen, in the app's canvas.
struct LibraryCarouselOnEveryScreen : WidgetTest, testing::WithParamInterface<ScreenFormat> {
    LibraryCarouselOnEveryScreen() : WidgetTest(GetParam())
    {
        Load(R"(
            SceneObject { objectName: "Grid"; width: parent.width; height: 200
                LibraryScrollRectGrid { content: pages; onSnapped: index => note("snapped" + index) }
                SceneObject { id: pages; width: 3 * parent.width; height: 200
                    Repeater { model: 3
                        SceneObject { x: pages.width / 3 * index; width: pages.width / 3; height: 200 } } } })");
        grid = root->GetComponentInChildren<Grid>();
    }

    Grid* grid = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, LibraryCarouselOnEveryScreen, testing::Values(PHONE, DENSE_PHONE, TABLET),
                         testing::PrintToStringParamName());

} // namespace

TEST_P(LibraryCarouselOnEveryScreen, TheContentFollowsTheFingerAndTurnsOnlyPastTheMiddle)
{
    const qreal width = GetParam().size.width();
    const qreal y = stage.Object("Grid")->mapToScene({0, 100}).y();
    const Platform::SceneObject* firstPage = stage.Object("Grid")->Child(0)->Child(0);

    reader.Press({0.8 * width, y});
    reader.MoveTo({0.78 * width, y});
    reader.MoveTo({0.7 * width, y});
    const qreal before = firstPage->mapToScene({}).x();
    reader.MoveTo({0.5 * width, y});
    // Measured in scene pixels, since the canvas may scale its units: the content must cover the
    // same 0.2 of the width as the finger.
    EXPECT_NEAR(firstPage->mapToScene({}).x() - before, -0.2 * width, 1);
    // The pause ends the motion, so the release counts by position and not as a fast swipe. The
    // drag has covered 0.3 of a page, less than half, and page 0 returns.
    stage.Advance(0.3);
    reader.Release();
    Settle();
    EXPECT_EQ(grid->CurrentPageIndex(), 0);

    // Each pair is the share of a page that is dragged and the page this leads to from the one
    // before: 0.4 falls back, 0.55 goes on.
    for (const auto& [share, page] : std::vector<std::pair<qreal, int>>{{0.4, 0}, {0.55, 1}, {0.4, 1}, {0.55, 2}}) {
        DragSlowly({0.8 * width, y}, {-share * width, 0});
        Settle();
        EXPECT_EQ(grid->CurrentPageIndex(), page) << share;
    }
}

TEST_F(LibraryCarousel, ASwipePastTheLastPageSnapsBackOrLoopsOnToTheFirst)
{
    LoadGrid("");
    grid->MoveToImmediately(4);
    Heard();
    SwipeLeft();
    Settle();
    EXPECT_EQ(Heard(), "further snapped4");
    EXPECT_EQ(ContentX(), -800);

    LoadGrid("loopable: true");
    grid->MoveToImmediately(4);
    Settle();
    Heard();
    SwipeLeft();
    Settle();
    // The step from 4 to 0 is reported as a move to the previous page, as the index falls,
    // although the content goes on in the direction of the swipe.
    EXPECT_EQ(Heard(), "further previous0 page0 snapped0");
    EXPECT_EQ(grid->CurrentPageIndex(), 0);
    // Page 0 was put after page 4, and the content scrolled on to it.
    EXPECT_EQ(PageX(0) + ContentX(), 0);
    // Five pages of 200 put the place behind page 4 at 1000, so the content rests at -1000 and not
    // at 0.
    EXPECT_EQ(PageX(0), 1000);
}

TEST_F(LibraryCarousel, DragsTurnByTheirSpeedThresholdOrPosition)
{
    LoadGrid("");
    SwipeLeft();
    Settle();
    EXPECT_EQ(Heard(), "next1 page1 snapped1");

    // Slowly past the threshold but within a page: one back.
    DragSlowly({50, 50}, {120, 0});
    Settle();
    EXPECT_EQ(Heard(), "previous0 page0 snapped0");

    // Slowly over more than one page: where the content stands.
    DragSlowly({190, 50}, {-180, 0});
    // Follows without a Settle(), which would first bring page 1 to rest. The two drags add up to
    // about 370, nearer to page 2 at 400 than to page 1 at 200.
    DragSlowly({190, 50}, {-190, 0});
    Settle();
    EXPECT_EQ(grid->CurrentPageIndex(), 2);

    grid->setProperty("interactable", false);
    Heard();
    SwipeLeft();
    Settle();
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(ContentX(), -400);
}

TEST_F(LibraryCarousel, MovesRewindAndResetReportsEachStep)
{
    LoadGrid("");
    grid->MoveToImmediately(4);
    EXPECT_EQ(grid->MoveToNext(false), 0);
    grid->setProperty("autoRewind", false);
    EXPECT_EQ(grid->MoveToPrevious(false), 0);
    grid->MoveToImmediately(3);
    Heard();
    grid->Reset();
    EXPECT_EQ(Heard(), "previous0 page0 snapped0");

    grid->MoveToImmediately(4);
    EXPECT_EQ(grid->MoveToNext(false), 4);
    // The index is not limited to the pages there are: 7 becomes the current one, while the
    // content goes to 0.
    grid->MoveTo(7, false);
    EXPECT_EQ(ContentX(), 0);
    EXPECT_EQ(grid->CurrentPageIndex(), 7);
}

TEST_F(LibraryCarousel, TheVisiblePagesFollowTheContent)
{
    LoadGrid("onPageBecameVisible: index => note('+' + index); onPageBecameInvisible: index => note('-' + index)");
    EXPECT_EQ(Heard(), "+0");
    grid->MoveToImmediately(1);
    stage.Step();
    EXPECT_EQ(Heard(), "next1 page1 snapped1 +1 -0");
    EXPECT_THAT(grid->GetVisiblePageIndexes(), testing::ElementsAre(1));

    // Shows 300 to 500 of the content, half of page 1 and half of page 2. The matcher below checks
    // the order too, and the page that has just come in is first.
    grid->UpdateContentPosition({-300, 0});
    stage.Step();
    EXPECT_THAT(grid->GetVisiblePageIndexes(), testing::ElementsAre(2, 1));
    EXPECT_EQ(Heard(), "+2");
}

TEST_F(LibraryCarousel, OnePageOrNoneNeitherDividesByZeroNorMoves)
{
    // The content is then as wide as the view or has no width, so in neither case is there a
    // distance to scroll over.
    for (const int pages : {1, 0}) {
        LoadGrid("", pages);
        SwipeLeft();
        Settle();
        EXPECT_EQ(grid->ScrollValue(), 0);
        EXPECT_EQ(ContentX(), 0) << pages;
        EXPECT_EQ(grid->CurrentPageIndex(), 0) << pages;
    }
}

TEST_F(LibraryCarousel, ThePagerHasADotForEachPageAndMorphsBetweenThem)
{
    LoadBare(R"(
        SceneObject { id: pages }
        SceneObject { objectName: "Dots"; y: 200; width: 100; height: 20
            GridLayoutGroup { cellSize: Qt.size(20, 20); spacing: Qt.size(20, 0) }
            LibraryPager { id: pager; observedTransform: pages; morphEffectRT: highlight
                buttonPrev: previous; buttonNext: next; animationMode: LibraryPager.MoveAndStretch
                onDotSelected: index => note("dot" + index)
                dotTemplate: Component { SceneObject { PagerDot { activeGO: lit }
                    SceneObject { id: lit; objectName: "Lit"; anchors.fill: parent } } } } }
        SceneObject { id: highlight; objectName: "Highlight"; pivot: Qt.point(0, 0.5) }
        SceneObject { objectName: "Previous"; y: 300; width: 44; height: 44; Button { id: previous } }
        SceneObject { objectName: "Next"; x: 60; y: 300; width: 44; height: 44; Button { id: next } }
        Component { id: page; SceneObject {} }
        function addPages(count) { for (let i = 0; i < count; ++i) page.createObject(pages) })");
    auto* pager = stage.Get<Pager>();
    const auto lit = [&] {
        QList<int> indexes;
        for (QQuickItem* item : stage.Items("Lit")) {
            if (const auto* dot = qobject_cast<Platform::SceneObject*>(item); dot->IsActive())
                indexes.append(dot->Parent()->SiblingIndex());
        }
        return indexes;
    };
    const auto highlight = [&] { return stage.Object("Highlight")->RectIn(*stage.Object("Dots")); };

    QMetaObject::invokeMethod(root, "addPages", Q_ARG(QVariant, 1));
    stage.Step();
    EXPECT_EQ(pager->DotCount(), 0);
    EXPECT_FALSE(stage.Object("Previous")->IsActive());

    QMetaObject::invokeMethod(root, "addPages", Q_ARG(QVariant, 2));
    stage.Step();
    EXPECT_EQ(pager->DotCount(), 3);
    EXPECT_TRUE(stage.Object("Next")->IsActive());
    stage.Advance(0.5);
    EXPECT_THAT(lit(), testing::ElementsAre(0));

    pager->SetActiveIndex(2);
    stage.Advance(0.2);
    // Three cells of 20 with gaps of 20 span 0 to 100. After 0.2 s the highlight reaches from the
    // left edge of dot 0 to the right edge of dot 2, and no dot is lit until it has arrived.
    EXPECT_NEAR(highlight().left(), 0, 0.01);
    EXPECT_NEAR(highlight().width(), 100, 0.01);
    // y grows upwards in RectIn(), so the row of height 20 runs from -20 to 0.
    EXPECT_EQ(highlight().top(), -20);
    EXPECT_THAT(lit(), testing::IsEmpty());
    stage.Advance(0.21);
    EXPECT_THAT(lit(), testing::ElementsAre(2));
    EXPECT_FALSE(stage.Object("Highlight")->IsActive());
    EXPECT_TRUE(stage.Get<Platform::Button>("Previous")->Interactable());
    EXPECT_FALSE(stage.Get<Platform::Button>("Next")->Interactable());

    reader.TapAt(stage.Object("Dots")->mapToScene({50, 10}));
    // The notes were not emptied before, so this also shows that SetActiveIndex(2) raised no
    // onDotSelected. The tap at x 50 meets the middle of dot 1, which spans 40 to 60.
    EXPECT_EQ(Heard(), "dot1");
}
