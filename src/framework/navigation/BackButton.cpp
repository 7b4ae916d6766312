/*
 * Passes a press on to the current screen, through a controller that is looked up once and again
 * if it has been destroyed.
 */
#include "framework/navigation/BackButton.h"

#include "framework/registry/Container.h"
#include "platform/Log.h"

namespace VONK::Library::Navigation {

void BackButton::OnBackButtonClicked()
{
    if (!_navigationController)
        _navigationController = IoC::Container::Resolve<NavigationController>();
    // With an empty stack the press is dropped.
    if (_navigationController && _navigationController->CurrentScreen())
        Platform::Guarded([this] { _navigationController->CurrentScreen()->OnBackPressed(); });
}

} // namespace VONK::Library::Navigation
