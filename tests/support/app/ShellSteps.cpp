/*
 * Taps through the onboarding and the side menu with short pauses, and reshapes the stage's device
 * into a notched phone.
 */
#include "support/app/ShellSteps.h"

namespace Testing {

void FinishOnBoarding(Journey& app)
{
    app.WaitFor("OnBoarding");
    app.Advance(0.5);
    // Sees does not wait, so the pause after each tap gives the next page time to appear. Any
    // number of pages will do.
    while (!app.Sees("OnBoarding/Start")) {
        app.Tap("OnBoarding/Next");
        app.Advance(0.5);
    }
    app.Tap("OnBoarding/Start");
    app.WaitUntilGone("OnBoarding");
    app.Step(2);
}

SystemBars BecomeNotchedAndroid15Phone(Journey& app, double dpi)
{
    // At 420 dpi a unit is 2.625 pixels, so the notch is 73.5, rounded to 74, and the bar 126.
    const double pixelsPerUnit = dpi / 160;
    const SystemBars bars{.notch = qRound(28 * pixelsPerUnit), .bottomBar = qRound(48 * pixelsPerUnit)};
    app.device.EditTraits().system = Platform::OperatingSystem::Android;
    app.device.EditTraits().sdkLevel = 35;
    app.device.SetUnsafeBorders({0, double(bars.notch), 0, 0});
    app.device.windowInsets = [bar = bars.bottomBar] {
        return Platform::WindowInsets{.stableBottom = bar, .systemWindowBottom = bar};
    };
    return bars;
}

void ChooseFromSideMenu(Journey& app, const QString& entry)
{
    app.Tap("Header/MenuButton");
    app.Tap("SideMenu/" + entry);
    app.Advance(0.5);
}

} // namespace Testing
