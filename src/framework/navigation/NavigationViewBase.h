#pragma once

#include "framework/mvvm/ViewBase.h"
#include "framework/navigation/NavigationController.h"

namespace VONK::Library::Navigation {

/// What NavigationViewBase needs Qt's meta-object for, which a template cannot have.
class NavigationView : public MVVM::View, public INavigationAware, public IBackButtonAware {
    Q_OBJECT
    QML_ANONYMOUS
    /// Unless set, the registered one.
    Q_PROPERTY(VONK::Library::Navigation::NavigationController* navigationController MEMBER _navigationController)

public:
    /// Navigates back, with animation.
    void OnBackPressed() override;

private:
    QPointer<NavigationController> _navigationController;
};

/// The base of every screen's view.
template <class VM = MVVM::ViewModelBase>
using NavigationViewBase = MVVM::ViewBase<VM, NavigationView>;

} // namespace VONK::Library::Navigation
