#pragma once

#include "framework/navigation/NavigationScreen.h"
#include "platform/ui/ScrollRect.h"

#include <QQmlListProperty>

namespace VONK::Utils {

/// Scrolls a screen's lists to the top when the reader comes to it forward; coming back finds them as they were.
class NavigationScreenScrollRectPositionResetter : public Platform::Component,
                                                   public Library::Navigation::INavigationAware {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Platform::ScrollRect> scrollRects READ ScrollRects)

public:
    void OnNavigatedTo(Library::Navigation::NavigationParameters& parameters) override
    {
        if (parameters.NavigatesForward())
            ResetPositions();
    }

    Q_INVOKABLE void ResetPositions()
    {
        for (Platform::ScrollRect* scrollRect : std::as_const(_scrollRects))
            scrollRect->SetVerticalNormalizedPosition(1);
    }

private:
    QQmlListProperty<Platform::ScrollRect> ScrollRects() { return {this, &_scrollRects}; }

    QList<Platform::ScrollRect*> _scrollRects;
};

} // namespace VONK::Utils
