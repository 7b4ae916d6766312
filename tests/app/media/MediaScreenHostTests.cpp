/*
 * Tests what media screens ask of the device while they are in front, and how a bar hides and
 * comes back. HostScene puts the host under test beside a photo screen; its helpers change
 * screens, let a second pass, and the tests then compare frame rate and sleep timeout with the
 * app's own values. TapHider places a bar under a UiInteractionHideShowHandler and sends it time
 * and touches.
 */
#include "ScreenScene.h"
#include "app/media/controls/UiInteractionHideShowHandler.h"
#include "platform/scene/FrameLoop.h"

using namespace Platform;
using namespace Testing;
using namespace VONK::Library::Media;
using namespace VONK::Library::Navigation;

namespace {

// Has to differ from the 30 that the media screens run at, or a rate that was never given back
// would go unnoticed.
constexpr int APP_FRAME_RATE = 45;

/// A media screen with the host under test and a photo screen, between the app's settings and an empty "List" to come
/// back to.
struct HostScene : ScreenScene {
    // The host is pasted into the scene with "{}" behind it, so it has to be a bare type name.
    explicit HostScene(const QByteArray& host)
        : ScreenScene(R"(ScreenPage { objectName: "MediaScreen"; )" + host + R"( {} }
                         ScreenPage { objectName: "PhotoScreen"; PhotoViewerScreenView {} }
                         SceneObject)",
                      "SceneObject { AppSettings { useNativeFrameRate: false; targetFrameRate: "
                          + QByteArray::number(APP_FRAME_RATE) + " } }")
    {}

    void NavigateTo(const QString& screen)
    {
        Navigation().NavigateTo(Get<NavigationScreen>(screen), std::make_shared<NavigationParameters>());
        Advance(1);
    }
    // Differs from NavigateTo only in the last argument. It gives the tests a second way to leave
    // a media screen besides going back.
    void NavigateToRoot(const QString& screen)
    {
        Navigation().NavigateTo(Get<NavigationScreen>(screen), std::make_shared<NavigationParameters>(), true);
        Advance(1);
    }
    void NavigateBack()
    {
        Navigation().NavigateBack();
        Advance(1);
    }
    NavigationController& Navigation() const { return *Get<NavigationController>(); }

    // Read from the running frame loop and not from the settings, so it tells what is in force.
    int FrameRate() const { return FrameLoop::Current().TargetFrameRate(); }
    int SleepTimeout() { return device.Requests().sleepTimeout; }
};

struct Host {
    const char* type;
    bool keepsScreenAwake;
};

struct MediaScreenHosts : HostScene, testing::WithParamInterface<Host> {
    // GetParam() can be used this early because it is static and googletest sets the parameter
    // before it creates the fixture.
    MediaScreenHosts() : HostScene(GetParam().type) {}
};

} // namespace

TEST_P(MediaScreenHosts, RunTheMediaFrameRateWhileShownAndGiveBackTheAppsAfterwards)
{
    EXPECT_EQ(FrameRate(), APP_FRAME_RATE) << "the screen's panel closing at the start changes nothing";
    EXPECT_EQ(SleepTimeout(), SleepTimeouts::SYSTEM_SETTING);

    // The second visit shows that the settings are taken again after having been given back, and
    // it ends by the other way out.
    for (int visit = 0; visit < 2; ++visit) {
        NavigateTo("MediaScreen");
        EXPECT_EQ(FrameRate(), 30);
        EXPECT_EQ(SleepTimeout(),
                  GetParam().keepsScreenAwake ? SleepTimeouts::NEVER_SLEEP : SleepTimeouts::SYSTEM_SETTING);

        visit == 0 ? NavigateBack() : NavigateToRoot("List");
        EXPECT_EQ(CurrentScreen(), "List");
        EXPECT_EQ(FrameRate(), APP_FRAME_RATE);
        EXPECT_EQ(SleepTimeout(), SleepTimeouts::SYSTEM_SETTING);
    }
}

// The generator names each case after its type. Such names have to be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, MediaScreenHosts,
                         testing::Values(Host{"VideoPlayerSreenView", true}, Host{"AudioPlayerSreenView", true},
                                         Host{"PhotoViewerScreenView", false}),
                         [](const auto& info) { return std::string(info.param.type); });

namespace {

struct FromMediaToMedia : HostScene {
    FromMediaToMedia() : HostScene("VideoPlayerSreenView") {}
};

} // namespace

TEST_F(FromMediaToMedia, TheScreenInFrontKeepsItsSettingsWhileTheOneBehindFinishesLeaving)
{
    NavigateTo("MediaScreen");
    NavigateTo("PhotoScreen");
    // The video screen finishes closing during the second that NavigateTo lets pass. If it gave
    // back the app's values then, the rate would be 45 here although the photos are in front.
    EXPECT_EQ(FrameRate(), 30);
    EXPECT_EQ(SleepTimeout(), SleepTimeouts::SYSTEM_SETTING) << "the photos let the screen sleep";

    NavigateBack();
    EXPECT_EQ(CurrentScreen(), "MediaScreen");
    EXPECT_EQ(FrameRate(), 30);
    // Coming back counts as showing the screen anew, so the video's wish to stay awake has to
    // replace what the photos left.
    EXPECT_EQ(SleepTimeout(), SleepTimeouts::NEVER_SLEEP);

    NavigateBack();
    EXPECT_EQ(FrameRate(), APP_FRAME_RATE);
    EXPECT_EQ(SleepTimeout(), SleepTimeouts::SYSTEM_SETTING);
}

namespace {

/// A bar that taps on the whole screen show and hide.
struct TapHider : ScreenScene {
    // The settings are pasted in as further properties of the handler; without them its defaults
    // apply.
    explicit TapHider(const QByteArray& settings = {})
        : ScreenScene("SceneObject", R"(SceneObject {
                objectName: "Bar"
                placement: SceneObject.Top
                height: 60
                PanelFadeAlpha { id: bar; isOpenOnStart: true }
                Rectangle { anchors.fill: parent; color: "black" }
            }
            UiInteractionHideShowHandler { panels: [bar]; )"
                                         + settings + " }")
    {}

    UiInteractionHideShowHandler& Hider() const { return *Get<UiInteractionHideShowHandler>(); }
    bool BarShown() const { return Get<Panel>("Bar")->IsOpen(); }

    // Well below the bar, which is 60 high at the top, so touches here never land on the bar
    // itself.
    const QPointF middle{200, 400};
};

} // namespace

TEST_F(TapHider, HidesAfterFourSecondsWithoutATouchAndATapBringsItBackAndTakesItAway)
{
    ASSERT_TRUE(BarShown());
    // The two waits add up to 4.2 seconds and so check both sides of the limit of four.
    Advance(3.8);
    EXPECT_TRUE(BarShown());
    Advance(0.4);
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(Hider().IsVisible());

    TapAt(middle);
    EXPECT_TRUE(BarShown()) << "shown at the tap-down, and kept at its tap-up";
    // Stays within the four seconds, so that the tap and not the timer takes the bar away.
    Advance(2);
    TapAt(middle);
    EXPECT_FALSE(BarShown());
    TapAt(middle);
    EXPECT_TRUE(BarShown());

    Press(middle);
    Advance(6);
    EXPECT_TRUE(BarShown()) << "a finger that stays down keeps it";
    // The movement keeps the lift from counting as a tap, which would hide the bar at once and
    // leave no timer to watch.
    MoveTo(middle + QPointF(0, 40));
    Release();
    Advance(3.5);
    EXPECT_TRUE(BarShown()) << "the time starts at the lift";
    // Now 4.5 seconds after the lift, past the limit.
    Advance(1);
    EXPECT_FALSE(BarShown());
}

TEST_F(TapHider, ADragOrAPinchIsNoTap)
{
    DragFrom(middle, {0, 120}, 0.3);
    EXPECT_TRUE(BarShown());

    // Each call lists the fingers that are down, and one that is missing from the next call has
    // lifted. The two spread from 100 to 160 apart on each axis, then finger 0 goes first.
    Touch({{0, middle}});
    Touch({{0, middle}, {1, middle + QPointF(100, 100)}});
    Touch({{0, middle - QPointF(30, 30)}, {1, middle + QPointF(130, 130)}});
    Touch({{1, middle + QPointF(130, 130)}});
    EXPECT_TRUE(BarShown()) << "the first finger lifted during a pinch";
    Touch({});
    EXPECT_TRUE(BarShown()) << "nor when the last one lifts";

    TapAt(middle);
    EXPECT_FALSE(BarShown()) << "a tap after the pinch counts again";
}

struct TapHiderOnLift : TapHider {
    // Both properties depart from the defaults that TapHider tests: the bar shows at the lift
    // instead of the tap-down, and the timer is off.
    TapHiderOnLift() : TapHider("showMode: UiInteractionHideShowHandler.ShowOnTapUp; inactiveTimeBeforeHiding: 0") {}
};

TEST_F(TapHiderOnLift, ShowsAtTheLiftAndNeverHidesByItself)
{
    // More than twice the four seconds after which the bar hides by default.
    Advance(10);
    EXPECT_TRUE(BarShown()) << "a time of 0 never hides";

    TapAt(middle);
    EXPECT_FALSE(BarShown());
    Press(middle);
    EXPECT_FALSE(BarShown()) << "a hidden bar waits for the lift";
    Release();
    EXPECT_TRUE(BarShown());
}
