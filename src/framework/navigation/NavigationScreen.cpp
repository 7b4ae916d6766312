/*
 * Turns the controller's calls into panel animations and callbacks to the components on the
 * screen's object. Open and Close keep the parameter bag and start the panel; the panel's
 * completion signals, connected in Awake, later bring the kept bag to the Complete callbacks and
 * then to panelOpenFinished or panelCloseFinished. Parameters must not be null here, which the
 * controller ensures before it calls.
 */
#include "framework/navigation/NavigationScreen.h"

#include "framework/transitions/ZLMPanel.h"
#include "platform/Log.h"

using namespace Platform;

namespace VONK::Library::Navigation {

void NavigationScreen::Open(NavigationParametersPtr parameters, bool animate)
{
    // Kept before the panel starts, because the completion handler reads the kept bag.
    Keep(parameters);
    auto* composable = GetComponent<ZLMPanel>();
    // A customShow entry takes effect on a ZLMPanel; without one the panel shows in its own way.
    if (composable && parameters->ContainsKey("customShow"))
        composable->Show((*parameters)["customShow"].value<ZLMTransitionPtr>(), animate, parameters->direction);
    else if (auto* panel = GetComponent<IPanel>())
        panel->Show(animate, parameters->direction);

    // A screen that is already active gets no second OnNavigatedTo.
    if (!_isActive)
        SetActive(true, *parameters);
}

void NavigationScreen::Close(NavigationParametersPtr parameters, bool animate)
{
    BeginClose(parameters);
    if (auto* panel = GetComponent<IPanel>())
        panel->Hide(animate, parameters->direction);
}

void NavigationScreen::Close(const ZLMTransitionPtr& transition, NavigationParametersPtr parameters, bool animate)
{
    auto* composable = GetComponent<ZLMPanel>();
    if (!composable)
        return Close(std::move(parameters), animate);
    BeginClose(parameters);
    composable->Hide(transition, animate, parameters->direction);
}

void NavigationScreen::NavigateTo(NavigationParametersPtr parameters, bool animate)
{
    // Without closePanelOnNavigateFrom the panel is not touched and the earlier bag stays the kept
    // one; the components are still told.
    if (_closePanelOnNavigateFrom)
        Open(std::move(parameters), animate);
    else
        SetActive(true, *parameters);
}

void NavigationScreen::NavigateFrom(NavigationParametersPtr parameters, bool animate,
                                    bool disableClosePanelOnNavigateFrom)
{
    // The controller disables closing when it goes forward, so that the old panel stays behind the
    // new one.
    if (_closePanelOnNavigateFrom && !disableClosePanelOnNavigateFrom)
        Close(std::move(parameters), animate);
    else
        SetActive(false, *parameters);
}

void NavigationScreen::OnBackPressed()
{
    for (IBackButtonAware* component : Object()->GetComponents<IBackButtonAware>())
        component->OnBackPressed();
}

void NavigationScreen::SetToTop(bool forceObjectActive)
{
    if (forceObjectActive)
        Object()->SetActive(true);
    Object()->SetAsLastSibling();
}

void NavigationScreen::Awake()
{
    const auto* panel = GetComponent<IPanel>();
    // Such a screen can still be opened and closed, but it emits neither finished signal, so the
    // controller gets no cue to close the screens beneath.
    if (!panel) {
        Log::Error("Screen (" + Name() + ") could not find a Panel.");
        return;
    }

    // Copies, since a callback may navigate and so replace the screen's parameters.
    connect(panel, &IPanel::showCompleted, this, [this] {
        const NavigationParametersPtr parameters = _currentNavigationParameters;
        Tell(&INavigationAware::OnNavigatedToComplete, *parameters);
        emit panelOpenFinished(parameters);
    });
    connect(panel, &IPanel::hideCompleted, this, [this] {
        const NavigationParametersPtr parameters = _currentNavigationParameters;
        Tell(&INavigationAware::OnNavigatedFromComplete, *parameters);
        emit panelCloseFinished(parameters);
    });
}

void NavigationScreen::Keep(const NavigationParametersPtr& parameters)
{
    _currentNavigationParameters = parameters;
    parameters->Add("NavigationScreen", this);
}

void NavigationScreen::BeginClose(const NavigationParametersPtr& parameters)
{
    Keep(parameters);
    // A screen left through NavigateFrom is already inactive, so closing it later sends no second
    // OnNavigatedFrom.
    if (_isActive)
        SetActive(false, *parameters);
}

void NavigationScreen::SetActive(bool active, NavigationParameters& parameters)
{
    // Set before the callbacks, so that they see the new state and a nested Close does not send
    // OnNavigatedFrom again.
    _isActive = active;
    Tell(active ? &INavigationAware::OnNavigatedTo : &INavigationAware::OnNavigatedFrom, parameters);
}

void NavigationScreen::Tell(Callback callback, NavigationParameters& parameters) const
{
    // One component's failure must not leave the navigation half done.
    for (INavigationAware* component : Object()->GetComponents<INavigationAware>())
        Guarded([&] { (component->*callback)(parameters); });
}

} // namespace VONK::Library::Navigation
