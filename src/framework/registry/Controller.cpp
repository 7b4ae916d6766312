/*
 * Passes the listed services and views to the Container on waking, and resets it on destruction.
 */
#include "framework/registry/Controller.h"

#include "framework/registry/Container.h"

namespace VONK::Library::IoC {

void Controller::Awake()
{
    RegisterInstances();
    RegisterNavigationScreens();
}

void Controller::OnDestroy()
{
    Singleton::OnDestroy();
    // Clears both tables whole, including entries that others have registered.
    Container::Reset();
}

void Controller::RegisterInstances()
{
    for (Platform::Component* instance : std::as_const(_instances)) {
        if (instance)
            Container::RegisterInstance(instance);
    }
}

void Controller::RegisterNavigationScreens()
{
    for (const MVVM::View* view : std::as_const(_navigationViews)) {
        // ScreenOf() throws for a view without a screen, which leaves the views after it
        // unregistered.
        if (view)
            Container::RegisterInstanceForNavigation(view, &ScreenOf(*view));
    }
}

} // namespace VONK::Library::IoC
