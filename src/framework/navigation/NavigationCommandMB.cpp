/*
 * Runs a navigation set up in a scene by handing the command itself to the controller, which reads
 * the target and flags back from it.
 */
#include "framework/navigation/NavigationCommandMB.h"

#include "framework/util/Errors.h"
#include "platform/Log.h"

namespace VONK::Library::Navigation {

void NavigationCommandMB::NavigateTo()
{
    Platform::Guarded([this] {
        // Thrown inside the guard, so that it is logged like a failure within the navigation.
        if (!_navigationController)
            throw MissingReferenceError("NavigationController not linked and defined for NavigationCommandMB " + Name()
                                        + '!');
        _navigationController->NavigateTo(*this);
    });
}

NavigationParametersPtr NavigationCommandMB::Parameters() const
{
    // Made anew for each call, because the controller writes the direction and screens of one
    // navigation into it.
    auto parameters = std::make_shared<NavigationParameters>();
    for (const Utils::StringKvp* pair : _navigationParameters)
        parameters->Add(pair->key, pair->value);
    return parameters;
}

} // namespace VONK::Library::Navigation
