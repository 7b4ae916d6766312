/*
 * Moves between screens by keeping a stack whose last entry is the current screen. The command and
 * list overloads lead to the NavigateTo for a single screen, which closes transient screens, hands
 * the old ones over in the parameter bag and opens the target. When the target's panel has
 * finished showing, its panelOpenFinished signal brings that bag to CloseCoveredScreens, which
 * closes what lies beneath. Going back and the detached calls need no such second step.
 */
#include "framework/navigation/NavigationController.h"

#include "framework/mvvm/View.h"
#include "framework/navigation/NavigationCommandMB.h"
#include "framework/registry/Container.h"
#include "framework/transitions/ZLMTransition.h"
#include "framework/util/Errors.h"
#include "platform/Log.h"

using namespace Platform;

namespace VONK::Library::Navigation {

namespace {

// Takes the pointer by reference so that the caller goes on with the new bag. A bag passed in is
// changed in place, for everyone who holds it.
void Prepare(NavigationParametersPtr& parameters, NavigationDirection direction)
{
    if (!parameters)
        parameters = std::make_shared<NavigationParameters>();
    parameters->direction = direction;
}

NavigationScreen& Required(NavigationScreen* screen)
{
    if (!screen)
        throw MissingReferenceError("The screen to navigate to is not set");
    return *screen;
}

} // namespace

void NavigationController::NavigateTo(const NavigationCommandMB& command)
{
    NavigateTo(command.TargetScreen(), command.Parameters(), command.SetAsRootScreen(), command.Animate());
}

void NavigationController::NavigateTo(NavigationScreen* targetScreen, NavigationParametersPtr parameters,
                                      bool setAsRootScreen, bool animate)
{
    NavigationScreen& target = Required(targetScreen);
    Prepare(parameters, NavigationDirection::Forward);
    // Read before the steps below take screens off the stack.
    parameters->lastScreen = CurrentScreen();
    parameters->newScreen = &target;
    parameters->animated = animate;
    parameters->newScreenIsRootScreen = setAsRootScreen;

    if (_movePanelToTopOnShow)
        target.SetToTop(true);
    // Once this has emptied the stack, CloseTransientScreens and HandOver are skipped. With
    // _movePanelToTopOnShow and no customHide the stack is left whole and goes through HandOver
    // instead.
    if (setAsRootScreen && CurrentScreen() && CurrentScreen() != &target)
        CloseStackForRoot(parameters, animate);
    if (CurrentScreen() && CurrentScreen() != &target)
        CloseTransientScreens(target, parameters, animate);
    // A screen already in the stack is not added again. Going from [A, overlay] to A ends here,
    // with the overlay closed by the step above.
    if (!setAsRootScreen && IsScreenInStack(&target))
        return;

    if (CurrentScreen())
        HandOver(target, parameters, setAsRootScreen);
    // Connected before Open, so that a panel that finishes at once is still heard. With no screens
    // handed over, CloseCoveredScreens returns before it disconnects, and the unique connection
    // keeps a later visit from adding a second one.
    connect(&target, &NavigationScreen::panelOpenFinished, this, &NavigationController::CloseCoveredScreens,
            Qt::UniqueConnection);
    // Added before Open, so the target is already CurrentScreen() in its own OnNavigatedTo.
    _screenStack.append(&target);
    target.Open(parameters, animate);
}

void NavigationController::NavigateTo(const Screens& targetScreens, NavigationParametersPtr parameters, bool animate)
{
    if (targetScreens.isEmpty())
        return;
    // Made here so that all steps share one bag, whose lastScreen and newScreen then tell of the
    // latest step.
    Prepare(parameters, NavigationDirection::Forward);
    NavigateTo(targetScreens.first(), parameters, true, animate);
    // For [A, B, C], A opens as root, B without animation and C as asked. With one screen the loop
    // is empty, and the last call finds that screen in the stack and returns.
    for (qsizetype i = 1; i < targetScreens.size() - 1; ++i)
        NavigateTo(targetScreens[i], parameters, false, false);
    NavigateTo(targetScreens.last(), parameters, false, animate);
}

void NavigationController::NavigateBack(NavigationParametersPtr parameters, bool animate)
{
    Prepare(parameters, NavigationDirection::Back);
    parameters->lastScreen = CurrentScreen();

    // A detached screen uses up the back step: the stack stays as it is, whatever its depth.
    if (_lastOpenedDetachedScreen) {
        _lastOpenedDetachedScreen->Close(parameters, animate);
        _lastOpenedDetachedScreen.clear();
        return;
    }
    if (CanNavigateBack()) {
        NavigationScreen* left = CurrentScreen();
        left->Close(parameters, animate);
        // Close runs callbacks that may change the stack, so the screen is removed by value and
        // not by position.
        _screenStack.removeOne(left);
        if (CurrentScreen())
            CurrentScreen()->NavigateTo(parameters, false);
    }
    if (_debugMode)
        Log::Info(ToString());
}

void NavigationController::OpenDetached(const NavigationCommandMB& command)
{
    OpenDetached(command.TargetScreen(), command.Parameters(), command.Animate());
}

void NavigationController::OpenDetached(const NavigationCommandMB& command, bool /*moveToTop*/)
{
    Required(command.TargetScreen()).SetToTop();
    OpenDetached(command);
}

void NavigationController::OpenDetached(NavigationScreen* targetScreen, NavigationParametersPtr parameters,
                                        bool animate)
{
    Prepare(parameters, NavigationDirection::Detached);
    // Only the latest is remembered: after opening D1 and then D2, going back closes D2 and leaves
    // D1 open.
    _lastOpenedDetachedScreen = targetScreen;
    Required(targetScreen).Open(parameters, animate);
}

void NavigationController::CloseDetached(const NavigationCommandMB& command)
{
    CloseDetached(command.TargetScreen(), command.Parameters(), command.Animate());
}

void NavigationController::CloseDetached(NavigationScreen* targetScreen, NavigationParametersPtr parameters,
                                         bool animate)
{
    Prepare(parameters, NavigationDirection::Detached);
    // Forgotten, so that the next back step goes to the stack instead of closing this screen
    // again.
    if (_lastOpenedDetachedScreen == targetScreen)
        _lastOpenedDetachedScreen.clear();
    Required(targetScreen).Close(parameters, animate);
}

// Lists the bottom screen first, as in "NavigationStack: /Home/Detail".
QString NavigationController::ToString() const
{
    QString text = "NavigationStack: ";
    for (const NavigationScreen* screen : _screenStack)
        text += '/' + screen->Name();
    return text;
}

void NavigationController::Awake()
{
    if (!_autoRegisterNavigationScreens)
        return;
    // Screens on inactive objects are included; those without a view are skipped.
    for (NavigationScreen* screen : Object()->GetComponentsInChildren<NavigationScreen>(Inactive::Include)) {
        if (const auto* view = screen->GetComponent<MVVM::View>()) {
            IoC::Container::RegisterInstanceForNavigation(view, screen);
            if (_debugMode)
                Log::Info("Auto registered navigation view: " + view->Name() + " (" + IoC::TypeNameOf(*view) + ')');
        }
    }
}

void NavigationController::Start()
{
    if (_startScreen)
        NavigateTo(_startScreen, {}, true, false);
}

// Needs a current screen. From [A, B, C], C closes with customHide or its usual animation, then B
// and A close without any.
void NavigationController::CloseStackForRoot(const NavigationParametersPtr& parameters, bool animate)
{
    if (parameters->ContainsKey("customHide"))
        _screenStack.takeLast()->Close((*parameters)["customHide"].value<ZLMTransitionPtr>(), parameters, animate);
    else if (!_movePanelToTopOnShow)
        _screenStack.takeLast()->Close(parameters, animate);
    else
        return;

    while (!_screenStack.isEmpty())
        _screenStack.takeLast()->Close(parameters, false);
}

void NavigationController::CloseTransientScreens(const NavigationScreen& target,
                                                 const NavigationParametersPtr& parameters, bool animate)
{
    // The order matters: from [A, overlay, last-in-stack] to a default screen, this removes the
    // top and the next check removes the overlay it uncovers, leaving [A].
    if (CurrentScreen()->IsLastInStack() && !target.IsOverlay())
        _screenStack.takeLast()->Close(parameters, animate);
    if (CurrentScreen() && CurrentScreen()->IsOverlay())
        _screenStack.takeLast()->Close(parameters, animate);
}

void NavigationController::HandOver(NavigationScreen& target, const NavigationParametersPtr& parameters,
                                    bool setAsRootScreen)
{
    // A copy from the top down, taken before the stack is cleared, so that CloseCoveredScreens
    // still knows the old screens.
    parameters->Add("ScreenStack", Screens(_screenStack.rbegin(), _screenStack.rend()));
    parameters->Add("targetScreen", &target);

    NavigationScreen* left = CurrentScreen();
    if (setAsRootScreen)
        _screenStack.clear();
    // The last argument overrides closePanelOnNavigateFrom: the old screen becomes inactive, but
    // its panel is left alone while the target shows.
    left->NavigateFrom(parameters, true, true);
}

void NavigationController::CloseCoveredScreens(const NavigationParametersPtr& parameters)
{
    const auto* target = qobject_cast<NavigationScreen*>((*parameters)["targetScreen"].value<QPointer<QObject>>());
    const auto covered = (*parameters)["ScreenStack"].value<Screens>();
    if (!target || covered.isEmpty())
        return;

    disconnect(target, &NavigationScreen::panelOpenFinished, this, &NavigationController::CloseCoveredScreens);
    if (_doNotCloseInactiveScreensInStack)
        return;
    for (NavigationScreen* screen : covered) {
        // An entry is null once its screen is destroyed, and a covered screen may have become
        // current again while the target was showing.
        if (screen && screen != target && screen != CurrentScreen())
            screen->Close(parameters, false);
    }
}

} // namespace VONK::Library::Navigation
