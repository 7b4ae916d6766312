/*
 * Checks the sizes and scale factors derived from a screen's pixels and DPI, and how the canvas
 * scalers follow when either changes. ScreenValues keeps what it worked out when first asked until
 * ReInitialize() is called, so the order of asking and turning the screen matters. CanvasUIScaler
 * instead follows changes, on Handle() or with the next frame, and its factor also shows in
 * ScreenValues::CanvasScaleFactor().
 */
#include "WidgetTest.h"
#include "platform/ui/CanvasScaler.h"
#include "widgets/metrics/CanvasUIScaler.h"
#include "widgets/metrics/ScreenValues.h"

using namespace Testing;
using namespace Platform;
using VONK::Library::UI::CanvasUIScaler;
using VONK::Library::UI::ScreenValues;

namespace {

// The packaged design reference is a phone of 400 by 840 at 160 DPI.
struct Metrics {
    ScreenFormat screen;
    QSize reference;
    // The shorter side is 400 in each row and the longer follows the screen: 2340 * 400 / 1080 =
    // 866.67, which is expected as 866 when it is the height and as 867 when it is the width.
    QSize app;
    float screenScale;
    float dpiScale;
    // The long_7_inch rows are one screen turned: its diagonal is sqrt(2000 * 2000 + 1000 * 1000)
    // / 319 = 7.01 inches either way, yet it counts as a tablet only when upright.
    bool tablet;
};

void PrintTo(const Metrics& metrics, std::ostream* out)
{
    *out << metrics.screen.name;
}

struct ScreenMetrics : testing::TestWithParam<Metrics> {};

INSTANTIATE_TEST_SUITE_P(
    , ScreenMetrics,
    testing::Values(
        Metrics{DENSE_PHONE, {400, 840}, {400, 866}, 400.0f / 1080, 420.0f / 160, false},
        Metrics{{"dense_landscape", {2340, 1080}, 420}, {840, 400}, {867, 400}, 400.0f / 1080, 2.625, false},
        Metrics{{"tablet_7_6_inch", {1200, 1920}, 298}, {400, 840}, {400, 640}, 400.0f / 1200, 298.0f / 160, true},
        Metrics{{"wide_7_inch", {1920, 1080}, 314}, {840, 400}, {711, 400}, 400.0f / 1080, 314.0f / 160, true},
        Metrics{{"long_7_inch_landscape", {2000, 1000}, 319}, {840, 400}, {800, 400}, 0.4, 319.0f / 160, false},
        Metrics{{"long_7_inch_portrait", {1000, 2000}, 319}, {400, 840}, {400, 800}, 0.4, 319.0f / 160, true},
        Metrics{{"as_designed", {800, 1680}, 160}, {400, 840}, {400, 840}, 0.5, 1, true}),
    testing::PrintToStringParamName());

} // namespace

TEST_P(ScreenMetrics, FollowTheScreenAsItWasWhenFirstAsked)
{
    const Metrics& expected = GetParam();
    Stage stage({.screen = expected.screen});
    EXPECT_EQ(QSize(ScreenValues::WidthReferenceApp(), ScreenValues::HeightReferenceApp()), expected.reference);
    EXPECT_EQ(QSize(ScreenValues::WidthCurrentApp(), ScreenValues::HeightCurrentApp()), expected.app);
    EXPECT_FLOAT_EQ(ScreenValues::ScreenScaleFactor(), expected.screenScale);
    EXPECT_FLOAT_EQ(ScreenValues::DPIScaleFactor(), expected.dpiScale);
    EXPECT_EQ(ScreenValues::IsTablet(), expected.tablet);

    stage.device.SetScreenSize(expected.screen.size.transposed());
    // Matters most for long_7_inch_landscape, which would count as a tablet if it were worked out
    // anew after the turn.
    EXPECT_EQ(ScreenValues::IsTablet(), expected.tablet) << "a turn changes nothing";
    EXPECT_EQ(ScreenValues::WidthCurrentApp(), expected.app.width());
    ScreenValues::ReInitialize();
    EXPECT_EQ(ScreenValues::WidthReferenceApp(), expected.reference.height());
}

namespace {

/// The app's canvas, whose scaler keeps the UI at a constant physical size, on the dense phone.
struct Scaling : WidgetTest {
    Scaling() : WidgetTest(DENSE_PHONE)
    {
        Load("");
        scaler = stage.Get<CanvasUIScaler>();
        // Connected after the load, so events raised during it are not recorded. An entry reads "1
        // 0" for a change of scale and "0 1" for a turn.
        QObject::connect(scaler, &CanvasUIScaler::onCanvasAreaChanged,
                         [this](bool scale, bool turn) { events << QString("%1 %2").arg(scale).arg(turn); });
    }

    float ScaleAt(double dpi)
    {
        stage.device.EditTraits().dpi = dpi;
        scaler->Handle();
        return scaler->ScaleFactor();
    }

    CanvasUIScaler* scaler = nullptr;
    QStringList events;
};

} // namespace

TEST_F(Scaling, SnapsUpToAnEighthUnlessJustAboveOne)
{
    EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 2.625);
    EXPECT_FLOAT_EQ(ScreenValues::CanvasScaleFactor(), 2.625);
    EXPECT_FLOAT_EQ(ScreenValues::UIUnitsPerScreenPixel(), 1 / 2.625f);
    EXPECT_TRUE(ScreenValues::IsDPIScaledUI());

    // Steps are 1/8 wide. A value less than 1/32 above a step falls back to it, as 1.9 does to
    // 1.875; 1.90625 is exactly 1/32 above and goes up to 2. A factor of 200 is cut to 125, and 3
    // / 160 is left unsnapped.
    for (const auto& [dpi, scale] : std::vector<std::pair<double, float>>{
             {1.9 * 160, 1.875}, {1.92 * 160, 2}, {1.90625 * 160, 2}, {2 * 160, 2}, {200 * 160, 125}, {3, 3 / 160.0f}})
        EXPECT_FLOAT_EQ(ScaleAt(dpi), scale) << dpi;

    scaler->SetScaleSnapLevel(0);
    EXPECT_FLOAT_EQ(ScaleAt(416), 2.6f);
    scaler->SetScaleSnapLevel(40);
    EXPECT_EQ(scaler->ScaleSnapLevel(), 16);
    EXPECT_FLOAT_EQ(ScaleAt(416), 2.625f);
    EXPECT_FLOAT_EQ(ScaleAt(0), 1) << "a screen without a DPI takes the fallback";
}

TEST_F(Scaling, TellsOfEachChangeOnceAndOfATurnApart)
{
    events.clear();
    scaler->Handle();
    scaler->Handle();
    EXPECT_TRUE(events.isEmpty());

    ScaleAt(480);
    EXPECT_EQ(events, QStringList{"1 0"});
    events.clear();
    stage.device.SetScreenSize(DENSE_PHONE.size.transposed());
    stage.Step();
    EXPECT_EQ(events, QStringList{"0 1"});
    EXPECT_EQ(scaler->GetOrientation(), CanvasUIScaler::Orientation::Horizontal);
}

TEST(TabletScaling, EnlargesOnlyOnATabletAndLeavesTheMetricsAsTheyWere)
{
    for (const auto& [screen, scale, first] :
         {std::tuple{ScreenFormat{"tablet_7_6_inch", {1200, 1920}, 298}, 2.375f, 1.875f},
          std::tuple{DENSE_PHONE, 2.625f, 2.625f}}) {
        Stage stage({.screen = screen});
        stage.Load(R"(import Ozel.Theme; import Ozel.Widgets
            ScreenCanvas { id: canvas; ScreenValues {}
                SceneObject { objectName: "Modifier"
                    TabletCanvasUIScalerModifier { scaleFactorTablet: 1.25; canvasUIScaler: canvas.scaler } } })");
        const auto* scaler = stage.Get<CanvasUIScaler>();
        // 298 / 160 = 1.8625 snaps to 1.875; enlarged by 1.25 it passes 2.25 by more than 1/32 and
        // so snaps to 2.375. The phone is no tablet and keeps 420 / 160 = 2.625.
        EXPECT_FLOAT_EQ(scaler->ScaleFactor(), scale) << screen.name;
        EXPECT_TRUE(stage.Object("Modifier")->GetComponents<Component>().empty()) << "it is gone after it woke";
        EXPECT_FLOAT_EQ(ScreenValues::CanvasScaleFactor(), scale);
        EXPECT_FLOAT_EQ(ScreenValues::DPIScaleFactor(), first) << "until initialised again";
    }
}

TEST(OrientationHandler, TurnsTheReferenceResolutionWithTheScreen)
{
    Stage stage({.screen = DENSE_PHONE});
    stage.Load(R"(import Ozel.Widgets
        SceneObject { Canvas {} CanvasScaler { id: plain; scaleMode: CanvasScaler.ScaleWithScreenSize
                                               referenceResolution: Qt.size(400, 840) }
                      ScreenScaledCanvasOrientationChangedHandler { canvasScaler: plain } })");
    auto* plain = stage.Get<CanvasScaler>();
    plain->SetMatchWidthOrHeight(0.5);
    stage.Step();
    EXPECT_EQ(plain->ReferenceResolution(), QSizeF(400, 840));
    EXPECT_EQ(plain->MatchWidthOrHeight(), 0.5) << "an upright screen and reference change nothing";

    // With the screen lying the match is 1, for the height; upright it is 0, for the width, so the
    // side of 1080 pixels meets the 400 in both. The 0.5 set at the start does not come back.
    for (const auto& [size, reference, match] :
         {std::tuple{QSize(2340, 1080), QSizeF(840, 400), 1.0}, std::tuple{QSize(1080, 2340), QSizeF(400, 840), 0.0}}) {
        stage.device.SetScreenSize(size);
        stage.Step();
        EXPECT_EQ(plain->ReferenceResolution(), reference);
        EXPECT_EQ(plain->MatchWidthOrHeight(), match);
    }
}
