/*
 * Checks how the helpers turn a device's unsafe borders into anchors, overlay strips and cutout
 * requests. The fixture sets up the simulated device before a scene loads, because the helpers
 * apply its borders on loading; later tests change the device first and then load. Anchors are
 * fractions of the screen with y counted from the bottom, while the device gives its borders in
 * pixels from the edges.
 */
#include "WidgetTest.h"
#include "widgets/safearea/SafeAreaHelper.h"

using namespace Testing;
using namespace Platform;
using VONK::Library::UI::SafeAreaHelper;

namespace {

// An Android phone of 400 x 840 pixels, whose notch takes 40 at the top and whose bar takes 20 at the bottom.
struct SafeAreaTest : WidgetTest {
    // Tests that need another system level or other borders overwrite these values before they
    // load their scene.
    SafeAreaTest()
    {
        stage.device.EditTraits().system = OperatingSystem::Android;
        stage.device.EditTraits().sdkLevel = 34;
        stage.device.SetUnsafeBorders({0, 40, 0, 20});
    }

    // Returns the lower left and the upper right anchor as a pair, so that one comparison covers
    // all four edges.
    std::pair<QPointF, QPointF> AnchorsOf(const char* name) const
    {
        const SceneObject* object = stage.Object(name);
        return {object->AnchorMin(), object->AnchorMax()};
    }
};

} // namespace

TEST_F(SafeAreaTest, KeepsContentOutOfTheNotchAndTheBar)
{
    LoadBare(R"(
        SceneObject { objectName: "Both"; placement: SceneObject.Fill; SafeAreaHelper { calculateUnsafePaddings: true } }
        SceneObject { objectName: "UnderTheNotch"; placement: SceneObject.Fill; SafeAreaHelper { top: false } }
        SceneObject { objectName: "OverTheBar"; placement: SceneObject.Fill; SafeAreaHelper { bottom: false } }
        SceneObject { objectName: "Anywhere"; placement: SceneObject.Fill; SafeAreaHelper { useOnAndroid: false } })");
    using Anchors = std::pair<QPointF, QPointF>;
    // The bar's 20 of 840 pixels raise the lower anchor, and the notch's 40 bring the upper one
    // down to 800 / 840.
    EXPECT_EQ(AnchorsOf("Both"), Anchors({0, 20.0 / 840}, {1, 800.0 / 840}));
    EXPECT_EQ(AnchorsOf("UnderTheNotch"), Anchors({0, 20.0 / 840}, {1, 1}));
    EXPECT_EQ(AnchorsOf("OverTheBar"), Anchors({0, 0}, {1, 800.0 / 840}));
    EXPECT_EQ(AnchorsOf("Anywhere"), Anchors({0, 0}, {1, 1}));
    const auto paddings = stage.Get<SafeAreaHelper>("Both")->UnsafePaddings();
    // Paddings stay in pixels and are listed here as top, bottom, left, right.
    EXPECT_EQ(std::vector({paddings.Top, paddings.Bottom, paddings.Left, paddings.Right}),
              std::vector<qreal>({40, 20, 0, 0}));

    // The screen is now 400 high with the same borders, so the anchors become 20 / 400 and 360 /
    // 400. The switches for top and bottom no longer make a difference: all three objects keep
    // clear of both edges.
    stage.device.RequestOrientation(ScreenOrientation::LandscapeLeft);
    stage.Step();
    for (const char* name : {"Both", "UnderTheNotch", "OverTheBar"})
        EXPECT_EQ(AnchorsOf(name), Anchors({0, 20.0 / 400}, {1, 360.0 / 400})) << name << " in landscape";
}

TEST_F(SafeAreaTest, PaintsTheStripsAndLiftsTheBottomAboveTheSystemBar)
{
    stage.device.EditTraits().sdkLevel = 35;
    stage.device.SetUnsafeBorders({0, 40, 0, 0});
    // The borders report nothing at the bottom, so the 126 can only come from these insets.
    stage.device.windowInsets = [] { return WindowInsets{.stableBottom = 126}; };
    // Both strips start in the opposite state of the one expected, so each check proves that the
    // helper switched it.
    LoadBare(R"(
        SceneObject { objectName: "Area"; placement: SceneObject.Fill
            SafeAreaHelperExtended { topOverlayGO: top; bottomOverlayGO: bottom; useBottomOverlayAndroid: false
                onSafeAreaChanged: note("changed") }
            SafeAreaHelperBottomFix {} }
        SceneObject { id: top; objectName: "TopStrip"; active: false }
        SceneObject { id: bottom; objectName: "BottomStrip" })");
    using Anchors = std::pair<QPointF, QPointF>;
    EXPECT_EQ(AnchorsOf("Area"), Anchors({0, 126.0 / 840}, {1, 800.0 / 840}));
    EXPECT_TRUE(stage.Object("TopStrip")->IsActive());
    EXPECT_FALSE(stage.Object("BottomStrip")->IsActive());
    EXPECT_EQ(Heard(), "changed");

    // The new border of 60 is ignored until the screen turns; then the upper anchor becomes (400 -
    // 60) / 400.
    stage.device.SetUnsafeBorders({0, 60, 0, 0});
    stage.Step(2);
    EXPECT_EQ(Heard(), "") << "Only a turn of the screen applies it again";
    stage.device.RequestOrientation(ScreenOrientation::LandscapeLeft);
    stage.Step(2);
    EXPECT_EQ(Heard(), "changed");
    EXPECT_EQ(AnchorsOf("Area"), Anchors({0, 126.0 / 400}, {1, 340.0 / 400}));
}

TEST_F(SafeAreaTest, TakesARectangularScreenWhole)
{
    stage.device.EditTraits().sdkLevel = 35;
    stage.device.SetUnsafeBorders({});
    LoadBare(R"(SceneObject { objectName: "Area"; placement: SceneObject.Fill
                    SafeAreaHelperExtended {} SafeAreaHelperBottomFix {} })");
    EXPECT_EQ(AnchorsOf("Area"), std::pair(QPointF(0, 0), QPointF(1, 1)));
}

TEST_F(SafeAreaTest, RefreshesTheCutoutOnlyWhereAndroidNeedsIt)
{
    // Pairs a system level with the mode that must stand in the end. Default means that the helper
    // makes no request at all.
    const std::vector<std::pair<int, CutoutMode>> cases{
        {27, CutoutMode::Default}, {29, CutoutMode::ShortEdges}, {31, CutoutMode::Always}, {33, CutoutMode::Default}};
    for (const auto& [sdk, mode] : cases) {
        SCOPED_TRACE(sdk);
        stage.device.EditTraits().sdkLevel = sdk;
        // Without this reset, the mode requested in the previous round would carry over and fail
        // the last case, which expects Default.
        stage.device.Requests().cutoutMode = CutoutMode::Default;
        LoadBare(R"(SceneObject { placement: SceneObject.Fill; SafeAreaHelper {} })");
        if (mode != CutoutMode::Default) {
            EXPECT_EQ(stage.device.Requests().cutoutMode, CutoutMode::Never) << "First it stays out of the notch";
        }
        // The final mode follows the temporary Never within a few frames, so both moments are
        // checked.
        stage.Step(3);
        EXPECT_EQ(stage.device.Requests().cutoutMode, mode);
    }
}
