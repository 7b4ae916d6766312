#include "support/app/ShellSteps.h"

namespace Testing {

void FinishOnBoarding(Journey& app)
{
    app.WaitFor("OnBoarding");
    app.Advance(0.5);
    while (!app.Sees("OnBoarding/Start")) {
        app.Tap("OnBoarding/Next");
        app.Advance(0.5);
    }
    app.Tap("OnBoarding/Start");
    app.WaitUntilGone("OnBoarding");
    app.Step(2);
}

void ChooseFromSideMenu(Journey& app, const QString& entry)
{
    app.Tap("Header/MenuButton");
    app.Tap("SideMenu/" + entry);
    app.Advance(0.5);
}

} // namespace Testing
