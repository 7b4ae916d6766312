#pragma once

#include "framework/navigation/NavigationTypes.h"
#include "platform/scene/Component.h"

namespace VONK::Library::Navigation {

/// Shows and hides its object: all that the navigation knows of a panel.
class IPanel : public Platform::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void Show(bool animate, NavigationDirection direction = NavigationDirection::Forward) = 0;
    virtual void Hide(bool animate, NavigationDirection direction = NavigationDirection::Forward) = 0;
    virtual bool IsOpen() const = 0;

signals:
    void showStarted();
    void showCompleted();
    void hideStarted();
    void hideCompleted();
};

} // namespace VONK::Library::Navigation
