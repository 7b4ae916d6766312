/*
 * Tests a scroll view's flings and the header copies that stay in place above its content. The
 * fixture loads a list, counts its drag steps and records its velocity at the moment a drag ends;
 * the swipe tests calculate the expected fling from those two values. The header tests move the
 * content directly and compare where the copies lie on the screen.
 */
#include "WidgetTest.h"
#include "framework/mvvm/ViewBase.h"
#include "widgets/scrollviews/VKFixedScrollviewHeader.h"
#include "widgets/scrollviews/VKScrollRect.h"

using namespace Testing;
using VONK::Library::UI::VKFixedScrollviewHeader;
using VONK::Library::UI::VKScrollRect;

namespace {

struct TitleViewModel : VONK::Library::MVVM::ViewModelBase {
    QString title = "none";
};

// As Q_OBJECT stands in a source file, the moc include at the end is needed to link this class.
class TitleView : public VONK::Library::MVVM::ViewBase<TitleViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString title READ Title NOTIFY redrawn)

public:
    // Without a view model the title is empty, not "none". The redrawn signal makes bindings read
    // it again.
    QString Title() const { return ViewModel() ? ViewModel()->title : QString(); }
};

/// A list of 2000 units in a viewport the size of the screen, with headers at 200 and 900.
struct ScrollViews : WidgetTest {
    // The settings are pasted into the braces of the scroll rect, so they must be valid QML
    // properties. The originals have no text; any header text on the screen comes from a copy.
    void LoadList(const QByteArray& settings)
    {
        LoadBare(R"(
            SceneObject { id: viewport; objectName: "Viewport"; anchors.fill: parent; clip: true
                VKScrollRect { id: list; content: content; horizontal: false; )"
                 + settings + R"( }
                VKFixedScrollviewHeader { viewport: viewport; headerObjects: [first, second]
                    headerTemplate: Component { SceneObject { property var header
                        Text { text: header ? header.objectName : "" } } } }
                SceneObject { id: content; objectName: "Content"; width: parent.width; height: 2000
                    SceneObject { id: first; objectName: "First"; y: 200; width: parent.width; height: 50 }
                    SceneObject { id: second; objectName: "Second"; y: 900; width: parent.width; height: 50 } } })");
        list = stage.Get<VKScrollRect>();
        connect();
    }

    void connect()
    {
        QObject::connect(list, &VKScrollRect::dragged, [this] { ++steps; });
        // The velocity is taken inside the signal, before a later frame can slow it down.
        QObject::connect(list, &VKScrollRect::dragEnded, [this] { released = list->Velocity(); });
    }

    /// A swipe up by `distance` in so many steps, starting in the middle of the screen.
    void Swipe(int stepCount, qreal distance)
    {
        // Counts the drag signals, not the moves: a move that only crosses the drag threshold may
        // add none. Tests therefore divide by steps instead of stepCount.
        steps = 0;
        reader.Press({200, 500});
        for (int step = 1; step <= stepCount; ++step)
            reader.MoveTo({200, 500 - distance * step / stepCount});
        reader.Release();
    }

    VKScrollRect* list = nullptr;
    int steps = 0;
    QPointF released;
};

} // namespace

TEST_F(ScrollViews, ATapStopsAGlidingListAfterAMoment)
{
    LoadList("");
    list->SetVelocity({0, 2000});
    reader.Press({200, 500});
    EXPECT_EQ(list->Velocity().y() > 0, true);
    stage.Step();
    EXPECT_GT(list->Velocity().y(), 0);
    // The glide survives the press and one frame, and is gone after three, so a touch that becomes
    // a swipe can still build on it.
    stage.Step(2);
    EXPECT_EQ(list->Velocity(), QPointF());
    reader.Release();
}

TEST_F(ScrollViews, AShortSwipeFlingsStronglyAndALongOneDoesNot)
{
    LoadList("inertia: false");
    Swipe(4, 60);
    ASSERT_LT(steps, 5);
    // Without inertia the fling alone sets the speed: distance times 40, divided by the drag
    // steps. Four steps over 60 units give 600. From five steps on there is no fling.
    EXPECT_NEAR(released.y(), 60 * 40.0 / steps, 1e-6);

    Swipe(8, 60);
    EXPECT_GE(steps, 5);
    EXPECT_EQ(released, QPointF());
}

TEST_F(ScrollViews, ASwipeAlongTheGlideSpeedsItUp)
{
    LoadList("");
    Swipe(8, 80);
    // The same swipe from rest serves as the baseline; three seconds then let its glide run out.
    const QPointF resting = released;
    stage.Advance(3);

    list->SetVelocity({0, 500});
    Swipe(8, 80);
    ASSERT_GE(steps, 5);
    ASSERT_LT(steps, 10);
    // Along the glide, a swipe of 5 to 9 steps adds the fling speed, for example 80 * 40 / 8 =
    // 400, to what it reaches from rest.
    EXPECT_NEAR(released.y() - resting.y(), 80 * 40.0 / steps, 50);

    // Against the glide, the glide is dropped first.
    list->SetVelocity({0, -3000});
    Swipe(2, 30);
    // The narrow tolerance proves that nothing of the -3000 is left in the result.
    EXPECT_NEAR(released.y(), 30 * 40.0 / steps, 1e-6);
}

TEST_F(ScrollViews, AFlickTooShortForADragStillFlings)
{
    LoadList("inertia: true");
    reader.Press({200, 500});
    reader.MoveTo({200, 495});
    reader.Release();
    // 5 pixels in no drag step at all: 200 units a second, less a frame's deceleration.
    const double afterOneFrame = 200 * std::pow(0.135, Stage::FRAME);
    EXPECT_NEAR(list->Velocity().y(), afterOneFrame, 0.5);
    // The first frame without touches gives it again.
    stage.Step();
    // A second deceleration would have made it slower; the equal value shows that the velocity was
    // set afresh.
    EXPECT_NEAR(list->Velocity().y(), afterOneFrame, 0.5);
}

TEST_F(ScrollViews, HeaderCopiesLieOverTheirHeadersAndPinAtTheTop)
{
    LoadList("");
    stage.Step(2);
    const auto copies = stage.Get<VKFixedScrollviewHeader>()->FixedObjects();
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(copies[0]->objectName().left(16), "ScrollingHeader_");
    const auto copyTop = [&](int i) { return copies[i]->mapToScene({}).y(); };
    EXPECT_EQ(copyTop(0), 200);
    EXPECT_TRUE(copies[0]->IsActive());
    // Its lower edge is below the screen.
    EXPECT_FALSE(copies[1]->IsActive());

    // Each row holds the scroll offset and the expected tops. At 300 the first header would lie at
    // 200 - 300 = -100 and is pinned at 0, while the second is at 900 - 300 = 600. At 150 neither
    // is pinned, which shows that a copy comes loose again.
    const std::tuple<double, double, double> scrolls[] = {{300, 0, 600}, {1000, 0, 0}, {150, 50, 750}};
    for (const auto& [scrolled, first, second] : scrolls) {
        stage.Object("Content")->SetAnchoredY(scrolled);
        stage.Step();
        EXPECT_EQ(copyTop(0), first) << scrolled;
        EXPECT_EQ(copyTop(1), second) << scrolled;
        EXPECT_TRUE(copies[1]->IsActive()) << scrolled;
    }
    EXPECT_THAT(reader.VisibleTexts(), testing::ElementsAre("First", "Second"));

    stage.Get<VKFixedScrollviewHeader>()->SetHeaderObjects({});
    stage.Step(2);
    EXPECT_TRUE(stage.Get<VKFixedScrollviewHeader>()->FixedObjects().empty());
}

TEST_F(ScrollViews, CopiesCanShowTheViewModelsOfTheirHeaders)
{
    // The type must be registered before the scene loads, since the scene imports its module.
    qmlRegisterType<TitleView>("Titles", 1, 0, "TitleView");
    stage.Load(R"(import Ozel.Widgets; import Titles
        SceneObject { id: viewport; anchors.fill: parent
            VKFixedScrollviewHeader { viewport: viewport; headerObjects: [header]; copyViewModels: true
                headerTemplate: Component { SceneObject { TitleView { id: view } Text { text: view.title } } } }
            SceneObject { id: header; objectName: "Header"; y: 100; width: 400; height: 50; TitleView {} } })");
    auto viewModel = std::make_shared<TitleViewModel>();
    viewModel->title = "Kapitel 1";
    stage.Get<TitleView>("Header")->SetViewModel(viewModel);
    auto* headers = stage.Get<VKFixedScrollviewHeader>();
    // The headers are handed over again now that the original has its view model; when the scene
    // loaded it had none.
    headers->SetHeaderObjects({stage.Object("Header")});
    stage.Step(2);
    EXPECT_THAT(reader.VisibleTexts(), testing::ElementsAre("Kapitel 1"));
}

#include "ScrollViewTests.moc"
