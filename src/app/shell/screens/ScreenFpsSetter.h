#pragma once

#include "framework/navigation/NavigationScreen.h"

namespace OZEL::Helpers {

/// Sets the frame rate when the screen on its object is entered.
class ScreenFpsSetter : public Platform::Component, public VONK::Library::Navigation::INavigationAware {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useAppDefaultFramerate MEMBER _useAppDefaultFramerate)
    /// Counts when it is above 0 and the default is not asked for.
    Q_PROPERTY(int customFramerate MEMBER _customFramerate)

public:
    void OnNavigatedTo(VONK::Library::Navigation::NavigationParameters&) override;

private:
    bool _useAppDefaultFramerate = true;
    int _customFramerate = 0;
};

} // namespace OZEL::Helpers
