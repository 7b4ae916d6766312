#include "WidgetTest.h"
#include "widgets/carousel/Pager.h"
#include "widgets/carousel/ScrollRectGrid.h"

using namespace Testing;
using namespace Platform;

namespace {

constexpr qreal PAGE = 400;

// Four pages as wide as the phone, with every event of the grid written down.
struct CarouselTest : WidgetTest {
    explicit CarouselTest(ScreenFormat screen = PHONE) : WidgetTest(screen) {}

    void LoadFourPages()
    {
        Load(R"(
            Carousel { id: carousel; objectName: "Carousel"; width: parent.width; height: 300
                pages: Repeater { model: 4; SceneObject { objectName: "Page" + index } } }
            Connections { target: carousel.grid
                function onOnDragBegin(index) { note("begin" + index) }
                function onOnSwitchToNextElement(index) { note("next" + index) }
                function onOnSwitchToPreviousElement(index) { note("previous" + index) }
                function onOnSnapFinished(index) { note("snap" + index) } })");
        Find();
    }

    void Find()
    {
        grid = stage.Get<ScrollRectGrid>();
        content = stage.Object("Carousel")->GetComponent<ScrollRect>()->Content();
    }

    void StartAt(int page)
    {
        grid->MoveTo(page, false);
        Heard();
    }

    void FlickByFinger(QPointF from, QPointF by)
    {
        for (int frame = 0; frame <= 6; ++frame)
            reader.Touch({{7, from + by * frame / 6}});
        reader.Touch({});
    }

    qreal Scrolled() const { return content->AnchoredPosition().x(); }

    ScrollRectGrid* grid = nullptr;
    SceneObject* content = nullptr;
};

struct CarouselOnEveryScreen : CarouselTest, testing::WithParamInterface<ScreenFormat> {
    CarouselOnEveryScreen() : CarouselTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, CarouselOnEveryScreen, testing::Values(PHONE, DENSE_PHONE, TABLET),
                         testing::PrintToStringParamName());

} // namespace

TEST_P(CarouselOnEveryScreen, ASlowDragTurnsThePageOnlyPastItsMiddle)
{
    LoadFourPages();
    const qreal width = GetParam().size.width();
    const qreal y = stage.Object("Carousel")->mapToScene({0, 150}).y();
    for (const auto& [share, heard] : std::vector<std::pair<qreal, QString>>{{0.4, "begin1 snap1"},
                                                                             {0.55, "begin1 next2 snap2"},
                                                                             {-0.4, "begin1 snap1"},
                                                                             {-0.55, "begin1 previous0 snap0"}}) {
        StartAt(1);
        const qreal from = share > 0 ? 0.8 * width : 0.2 * width;
        DragSlowly({from, y}, {-share * width, 0});
        Settle();
        EXPECT_EQ(Heard(), heard) << share;
    }
}

TEST_F(CarouselTest, TurnsPagesAndReportsTheIndexBeforeItIsClamped)
{
    LoadFourPages();
    struct Case {
        const char* name;
        int start;
        std::function<void(CarouselTest&)> gesture;
        const char* heard;
        int page;
    };
    const std::vector<Case> cases{
        {"a flick onwards", 1,
         [](auto& test) {
             test.Flick({300, 150}, {-60, 0});
         },
         "begin1 next2 snap2", 2},
        {"a flick back", 2,
         [](auto& test) {
             test.Flick({100, 150}, {60, 0});
         },
         "begin2 previous1 snap1", 1},
        {"a flick past the last page", 3,
         [](auto& test) {
             test.Flick({300, 150}, {-60, 0});
         },
         "begin3 next4 snap3", 3},
        {"a flick before the first", 0,
         [](auto& test) {
             test.Flick({100, 150}, {60, 0});
         },
         "begin0 previous-1 snap0", 0},
        {"a finger's flick", 1,
         [](auto& test) {
             test.FlickByFinger({300, 150}, {-60, 0});
         },
         "begin1 next2 snap2", 2},
        {"a slow drag short of half a page", 1,
         [](auto& test) {
             test.DragSlowly({300, 150}, {-150, 0});
         },
         "begin1 snap1", 1},
        {"a slow drag beyond half a page", 1,
         [](auto& test) {
             test.DragSlowly({350, 150}, {-260, 0});
         },
         "begin1 next2 snap2", 2},
        {"a slow drag across two pages", 1,
         [](auto& test) {
             test.DragSlowly({390, 150}, {-380, 0});
         },
         "begin1 next2 snap2", 2},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        StartAt(tried.start);
        tried.gesture(*this);
        Settle();
        EXPECT_EQ(Heard(), tried.heard);
        EXPECT_EQ(grid->CurrentIndex(), tried.page);
        EXPECT_DOUBLE_EQ(Scrolled(), -PAGE * tried.page);
    }
}

TEST_F(CarouselTest, LoopsFromTheFirstPageToTheLast)
{
    LoadFourPages();
    grid->SetLoopable(true);
    StartAt(0);

    Flick({100, 150}, {60, 0});
    stage.Step(6);
    EXPECT_GT(Scrolled(), 0) << "It slides on beyond the first page";
    Settle();

    EXPECT_EQ(Heard(), "begin0 previous-1 snap3");
    EXPECT_DOUBLE_EQ(Scrolled(), -3 * PAGE);
}

TEST_F(CarouselTest, WithoutSnappingOrInteractionADragOnlyBegins)
{
    LoadFourPages();
    for (const char* property : {"snapToGrid", "interactable"}) {
        SCOPED_TRACE(property);
        grid->setProperty(property, false);
        StartAt(1);
        DragSlowly({300, 150}, {-150, 0});
        Settle();
        EXPECT_EQ(Heard(), "begin1");
        EXPECT_LT(Scrolled(), -PAGE - 100) << "The content stays where the drag has left it";
        grid->setProperty(property, true);
    }
}

TEST_F(CarouselTest, MovesByCall)
{
    LoadFourPages();
    StartAt(3);
    EXPECT_EQ(grid->MoveToNext(), 3);
    Settle();
    EXPECT_EQ(Heard(), "next3 snap3") << "On the last page it raises the unchanged index";

    grid->MoveToPreviousImmediately();
    EXPECT_EQ(Heard(), "previous2 snap2");
    EXPECT_DOUBLE_EQ(Scrolled(), -2 * PAGE);

    grid->MoveToPreviousAnimated();
    stage.Step(6);
    EXPECT_EQ(Heard(), "previous1");
    grid->MoveTo(0, true);
    stage.Step(6);
    EXPECT_EQ(Heard(), "") << "The snap that was cut short does not finish";
    stage.Step(8);
    EXPECT_EQ(Heard(), "snap0") << "A snap takes 0.2 s";
    EXPECT_DOUBLE_EQ(Scrolled(), 0);
}

TEST_F(CarouselTest, CatchesAPageWhileItSnaps)
{
    LoadFourPages();
    StartAt(1);
    grid->MoveTo(2, true);
    stage.Step(6);
    reader.Press({200, 150});
    reader.MoveTo({200, 140});
    const qreal caught = Scrolled();
    reader.MoveTo({200, 130});
    stage.Step(20);
    EXPECT_EQ(Heard(), "begin2");
    EXPECT_DOUBLE_EQ(Scrolled(), caught);
    reader.Release();
    Settle();
    EXPECT_EQ(Heard(), "snap2");
}

TEST_F(CarouselTest, LeavesTheWheelToTheListAroundIt)
{
    LoadBare(R"(
        SceneObject { objectName: "List"; anchors.fill: parent; clip: true
            ScrollRect { content: listContent; horizontal: false }
            SceneObject { id: listContent; placement: SceneObject.Top; height: 3000
                Carousel { objectName: "Carousel"; width: parent.width; height: 300
                    pages: Repeater { model: 3; SceneObject {} } } } })");
    auto* list = stage.Object("List")->GetComponent<ScrollRect>();
    Find();
    StartAt(1);

    reader.Wheel({200, 150}, -2);

    EXPECT_DOUBLE_EQ(list->Content()->AnchoredPosition().y(), 144);
    EXPECT_DOUBLE_EQ(Scrolled(), -PAGE);
}

TEST_F(CarouselTest, HandsADragAcrossAnInnerListToTheCarouselForTheWholeDrag)
{
    LoadBare(R"(
        Carousel { id: carousel; objectName: "Carousel"; width: parent.width; height: 600
            pages: Repeater { model: 3
                SceneObject { clip: true
                    ScrollRectExtended { content: inner; horizontal: false
                        onOnDragStart: note("start"); onOnDragEnd: note("end") }
                    SceneObject { id: inner; objectName: "Inner" + index; placement: SceneObject.Top; height: 2000 } } } }
        Connections { target: carousel.grid; function onOnSnapFinished(index) { note("snap" + index) } })");
    Find();
    StartAt(0);
    SceneObject* inner = stage.Object("Inner0");

    reader.Press({300, 300});
    reader.MoveTo({270, 295});
    stage.Step(10);
    reader.MoveTo({260, 200});
    stage.Step(10);
    reader.MoveTo({250, 100});
    EXPECT_DOUBLE_EQ(Scrolled(), -20);
    EXPECT_DOUBLE_EQ(inner->AnchoredPosition().y(), 0) << "Turning upright later keeps the drag with the carousel";
    reader.Release();
    Settle();
    EXPECT_EQ(Heard(), "start end snap0");

    DragSlowly({200, 500}, {-10, -200});
    Settle();
    EXPECT_EQ(Heard(), "start end");
    EXPECT_GT(inner->AnchoredPosition().y(), 150);
    EXPECT_DOUBLE_EQ(Scrolled(), 0);
}

using PagerTest = WidgetTest;

TEST_F(PagerTest, ReusesItsIconsAndMakesMoreOnlyWhenNeeded)
{
    WidgetTest& test = *this;
    test.Load(R"(PageDots { objectName: "Dots"; pageCount: 5 })");
    auto* pager = test.stage.Get<Pager>();
    const auto activeIcons = [&] {
        QStringList names;
        for (const SceneObject* icon : test.stage.Object("Dots")->Children()) {
            if (icon->IsActive())
                names << icon->objectName();
        }
        return names.join(' ');
    };
    const auto colorOf = [&](const QString& icon) {
        return test.stage.Object(icon)
            ->GetComponent<PagerIcon>()
            ->property("selectorImage")
            .value<QQuickItem*>()
            ->property("color")
            .value<QColor>();
    };

    pager->SetPageCount(3);
    EXPECT_EQ(activeIcons(), "PagerIcon_1 PagerIcon_2 PagerIcon_3");
    pager->SetPageCount(7);
    EXPECT_EQ(activeIcons(), "PagerIcon_1 PagerIcon_2 PagerIcon_3 PagerIcon_4 PagerIcon_5 PagerIcon_6 PagerIcon_7");
    EXPECT_EQ(test.stage.Object("Dots")->ChildCount(), 7);

    pager->SetPageCount(3);
    pager->SetPage(1);
    pager->SetPage(3);
    EXPECT_EQ(pager->CurrentPage(), 1) << "A page without an icon is ignored";
    EXPECT_EQ(colorOf("PagerIcon_2"), QColor("#002F6C"));
    pager->SetPage(2);
    EXPECT_EQ(colorOf("PagerIcon_2"), QColor("#8A94A0"));
    EXPECT_EQ(colorOf("PagerIcon_3"), QColor("#002F6C"));
}

// Pages have a height only, so that the grid is vertical.
TEST_F(CarouselTest, PagesUpwardsWhenVertical)
{
    LoadBare(R"(
        SceneObject { id: view; objectName: "Carousel"; width: 400; height: 300; clip: true
            ScrollRectExtended { content: pages; horizontal: false }
            ScrollRectGrid { id: grid; snapToGrid: true; onOnSwitchToNextElement: index => note("next" + index) }
            SceneObject { id: pages
                GridLayoutGroup { columns: 1; cellSize: Qt.size(view.width, view.height) }
                Repeater { model: 3; SceneObject {} } } })");
    Find();
    grid->SetCellSize({0, 300});
    grid->MoveTo(0, false);

    Flick({200, 200}, {0, -60});
    Settle();
    EXPECT_EQ(Heard(), "next1");
    EXPECT_DOUBLE_EQ(content->AnchoredPosition().y(), 300);
}

TEST_F(CarouselTest, KeepsItsPageWhenItChangesSize)
{
    LoadFourPages();
    StartAt(2);
    stage.Object("Carousel")->setWidth(300);
    stage.Step(2);
    EXPECT_DOUBLE_EQ(stage.Object("Page2")->width(), 300);
    EXPECT_DOUBLE_EQ(Scrolled(), -600);
    Flick({250, 150}, {-60, 0});
    Settle();
    EXPECT_EQ(Heard(), "begin2 next3 snap3");
    EXPECT_DOUBLE_EQ(Scrolled(), -900);
}

TEST_F(CarouselTest, GivesPagesTheWidthOfAnotherRectangle)
{
    LoadBare(R"(
        SceneObject { id: frame; objectName: "Frame"; width: 320; height: 100 }
        SceneObject { id: page; objectName: "Page"; width: 100; height: 100
            ScrollRectGridPageSizeSetter { rtToGetSize: frame; rtToSetSize: page } })");
    EXPECT_DOUBLE_EQ(stage.Object("Page")->width(), 320);
    stage.Object("Frame")->setWidth(280);
    stage.Step();
    EXPECT_DOUBLE_EQ(stage.Object("Page")->width(), 280);
}
