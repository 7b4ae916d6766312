#pragma once

#include "framework/navigation/NavigationViewBase.h"

namespace OZEL::NavigationScreens {

/// The view of the scan screen. The back key reaches the screen through the BackButtonController, so a back press
/// here does nothing.
class ARScreenView : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnBackPressed() override {}
};

} // namespace OZEL::NavigationScreens
