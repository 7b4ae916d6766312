/*
 * Keeps navigation by view type local to one screen: views are paired with their screens in a
 * table of this controller, and the template NavigateTo looks there, not in the container. The
 * stack itself works as in the base class. Screens must be registered, as Awake does, before they
 * can be found.
 */
#pragma once

#include "framework/navigation/NavigationController.h"
#include "framework/registry/Container.h"

namespace VONK::Library::Navigation {

/// A second stack inside one screen, with its own table of screens.
class SubNavigationController : public NavigationController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<VONK::Library::MVVM::View> navigationViews READ NavigationViews)
    Q_PROPERTY(bool canNavigateBackWithLastScreen MEMBER _canNavigateBackWithLastScreen)

public:
    using NavigationController::NavigateTo;

    template <class View>
    NavigationScreen* NavigateTo(NavigationParametersPtr parameters = {}, bool setRootScreen = false,
                                 bool animate = true)
    {
        NavigationScreen* screen = ResolveNavigationScreen<View>();
        // Root navigation goes ahead even for the current screen, since it drops the others: [A,
        // B] to B ends as [B].
        if (screen && (setRootScreen || screen != CurrentScreen()))
            NavigateTo(screen, std::move(parameters), setRootScreen, animate);
        return screen;
    }

    template <class View>
    NavigationScreen* ResolveNavigationScreen() const
    {
        return _instances.Find<View, NavigationScreen>();
    }

    void RegisterInstanceForNavigation(const QObject& view, NavigationScreen* screen) { _instances.Add(view, screen); }
    QQmlListProperty<MVVM::View> NavigationViews() { return {this, &_navigationViews}; }

protected:
    void Awake() override;
    // Called from Awake; an override replaces the registration of the listed views.
    virtual void RegisterNavigationScreens();

private:
    IoC::TypeTable _instances;
    QList<MVVM::View*> _navigationViews;
    bool _canNavigateBackWithLastScreen = true;
};

} // namespace VONK::Library::Navigation
