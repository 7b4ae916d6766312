#pragma once

#include "framework/navigation/NavigationViewBase.h"

/// The views of screens that have no logic: each only gives its screen a type, and goes back on a back press.
namespace OZEL::NavigationScreens {

class AboutAppScreenView : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ELEMENT
};

class AboutUsScreenView : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ELEMENT
};

class BookSelectionScreenView : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ELEMENT
};

class DownloadScreen : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ELEMENT
};

class HelpScreenView : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace OZEL::NavigationScreens
