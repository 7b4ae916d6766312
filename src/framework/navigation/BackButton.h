#pragma once

#include "framework/navigation/NavigationController.h"

namespace VONK::Library::Navigation {

/// Sends a back press to the current screen.
class BackButton : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Unless set, the registered one.
    Q_PROPERTY(VONK::Library::Navigation::NavigationController* navigationController MEMBER _navigationController)

public:
    Q_INVOKABLE void OnBackButtonClicked();

private:
    QPointer<NavigationController> _navigationController;
};

} // namespace VONK::Library::Navigation
