/*
 * Answers a back press by navigating back, through a controller that is looked up on each press
 * unless one is set.
 */
#include "framework/navigation/NavigationViewBase.h"

#include "framework/registry/Container.h"

namespace VONK::Library::Navigation {

void NavigationView::OnBackPressed()
{
    if (auto* controller =
            _navigationController ? _navigationController.data() : IoC::Container::Resolve<NavigationController>())
        controller->NavigateBack();
}

} // namespace VONK::Library::Navigation
