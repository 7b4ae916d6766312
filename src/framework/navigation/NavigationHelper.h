/*
 * Gives code that knows just a view's type a way to navigate, by finding the controller and the
 * screen in the container and passing both on. The functions check for a missing controller first,
 * so they answer null or false instead of failing.
 */
#pragma once

#include "framework/navigation/NavigationController.h"
#include "framework/registry/Container.h"

/// Navigation by view type, through the registered controller. Without one, nothing happens.
namespace VONK::Library::Navigation::NavigationHelper {

// Resolved on each call and not cached, so a controller registered later is found.
inline NavigationController* Controller()
{
    return IoC::Container::Resolve<NavigationController>();
}

inline NavigationScreen* GetCurrentScreen()
{
    const auto* controller = Controller();
    return controller ? controller->CurrentScreen() : nullptr;
}

inline bool IsScreenInStack(const NavigationScreen* screen)
{
    const auto* controller = Controller();
    return controller && controller->IsScreenInStack(screen);
}

template <class View>
NavigationScreen* GetScreen()
{
    return IoC::Container::ResolveNavigationScreen<View>();
}

/// Answers the screen, also when it was the current one and nothing happened.
template <class View>
NavigationScreen* NavigateTo(NavigationParametersPtr parameters = {}, bool setRootScreen = false, bool animate = true,
                             bool forceIfIsSameAsCurrentScreen = false)
{
    auto* controller = Controller();
    NavigationScreen* screen = controller ? GetScreen<View>() : nullptr;
    // The current screen is left alone unless forced. Forcing matters together with setRootScreen,
    // since without it the controller returns early for a screen in its stack.
    if (screen && (forceIfIsSameAsCurrentScreen || screen != controller->CurrentScreen()))
        controller->NavigateTo(screen, std::move(parameters), setRootScreen, animate);
    return screen;
}

template <class View>
NavigationScreen* OpenDetached(NavigationParametersPtr parameters = {}, bool animate = true)
{
    auto* controller = Controller();
    NavigationScreen* screen = controller ? GetScreen<View>() : nullptr;
    // The current screen is not opened a second time beside the stack, but it is still the answer.
    if (screen && screen != controller->CurrentScreen())
        controller->OpenDetached(screen, std::move(parameters), animate);
    return screen;
}

/// Answers whether the stack allowed it.
inline bool NavigateBack(NavigationParametersPtr parameters, bool animate = true)
{
    auto* controller = Controller();
    if (!controller || !controller->CanNavigateBack())
        return false;
    // If a detached screen is open, this closes it and leaves the stack alone; the answer is true
    // all the same.
    controller->NavigateBack(std::move(parameters), animate);
    return true;
}

// The overload above has no default for its parameters, or a call without arguments would be
// ambiguous.
inline bool NavigateBack(bool animate = true)
{
    return NavigateBack({}, animate);
}

} // namespace VONK::Library::Navigation::NavigationHelper
