/*
 * Fills the controller's own table of screens on waking, in place of the base class's automatic
 * registration.
 */
#include "framework/navigation/SubNavigationController.h"

namespace VONK::Library::Navigation {

void SubNavigationController::Awake()
{
    RegisterNavigationScreens();
    // Lowers the minimum from 2, so that even [A] can be left.
    if (_canNavigateBackWithLastScreen)
        _minScreenCountForNavigateBack = 1;
}

void SubNavigationController::RegisterNavigationScreens()
{
    for (const MVVM::View* view : std::as_const(_navigationViews)) {
        if (view)
            RegisterInstanceForNavigation(*view, &IoC::ScreenOf(*view));
    }
}

} // namespace VONK::Library::Navigation
