#pragma once

#include "framework/navigation/NavigationTypes.h"
#include "framework/util/ParameterBag.h"

namespace VONK::Library::Navigation {

class NavigationScreen;

/// Travels with a navigation. Every callback of one navigation gets the same bag, so what one adds the next can read.
class NavigationParameters : public Utils::ParameterBag {
public:
    using ParameterBag::ParameterBag;

    bool NavigatesForward() const { return direction == NavigationDirection::Forward; }
    bool NavigatesBack() const { return direction == NavigationDirection::Back; }
    bool NavigatesDetached() const { return direction == NavigationDirection::Detached; }

    // Set by the navigation controller.
    NavigationDirection direction = NavigationDirection::Forward;
    bool animated = true;
    bool newScreenIsRootScreen = true;
    /// The top screen when the navigation began.
    QPointer<NavigationScreen> lastScreen;
    /// The target of a forward navigation.
    QPointer<NavigationScreen> newScreen;
};

using NavigationParametersPtr = std::shared_ptr<NavigationParameters>;

/// A new bag with one entry.
template <class T>
NavigationParametersPtr MakeParameters(const QString& key, const T& value)
{
    auto parameters = std::make_shared<NavigationParameters>();
    parameters->Add(key, value);
    return parameters;
}

} // namespace VONK::Library::Navigation
