#pragma once

#include "framework/navigation/NavigationScreen.h"

namespace VONK::Library::Navigation {

class NavigationCommandMB;

/// The stack of screens. Going forward, the old top screen stays visible until the new one has finished showing, and is
/// then closed without animation. Detached screens open and close beside the stack.
///
/// Wherever parameters are null, an empty bag is made.
class NavigationController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool debugMode MEMBER _debugMode)
    Q_PROPERTY(bool movePanelToTopOnShow MEMBER _movePanelToTopOnShow)
    Q_PROPERTY(bool doNotCloseInactiveScreensInStack MEMBER _doNotCloseInactiveScreensInStack)
    Q_PROPERTY(VONK::Library::Navigation::NavigationScreen* startScreen MEMBER _startScreen)
    /// Registers each screen below the controller under the type of the view on its object.
    Q_PROPERTY(bool autoRegisterNavigationScreens MEMBER _autoRegisterNavigationScreens)

public:
    using Screens = QList<QPointer<NavigationScreen>>;

    NavigationScreen* CurrentScreen() const { return _screenStack.isEmpty() ? nullptr : _screenStack.last(); }
    /// From the bottom to the top.
    Screens CurrentStack() const { return _screenStack; }
    bool IsScreenInStack(const NavigationScreen* screen) const { return _screenStack.contains(screen); }
    NavigationScreen* LastOpenedDetachedScreen() const { return _lastOpenedDetachedScreen; }

    void NavigateTo(const NavigationCommandMB& command);
    void NavigateTo(NavigationScreen* targetScreen, NavigationParametersPtr parameters = {},
                    bool setAsRootScreen = false, bool animate = true);
    /// Replaces the whole stack.
    void NavigateTo(const Screens& targetScreens, NavigationParametersPtr parameters = {}, bool animate = true);

    /// Never without a screen to leave, whatever a subclass asks for.
    bool CanNavigateBack() const { return _screenStack.size() >= std::max(1, _minScreenCountForNavigateBack); }
    /// Closes the last detached screen if there is one, else the top screen.
    void NavigateBack(NavigationParametersPtr parameters = {}, bool animate = true);
    void NavigateBack(bool animate) { NavigateBack({}, animate); }

    void OpenDetached(const NavigationCommandMB& command);
    /// Brings the screen to the top first, whatever the flag says.
    void OpenDetached(const NavigationCommandMB& command, bool moveToTop);
    void OpenDetached(NavigationScreen* targetScreen, NavigationParametersPtr parameters = {}, bool animate = true);
    void CloseDetached(const NavigationCommandMB& command);
    void CloseDetached(NavigationScreen* targetScreen, NavigationParametersPtr parameters = {}, bool animate = true);

    QString ToString() const;

protected:
    void Awake() override;
    void Start() override;

    int _minScreenCountForNavigateBack = 2;

private:
    void CloseStackForRoot(const NavigationParametersPtr& parameters, bool animate);
    void CloseTransientScreens(const NavigationScreen& target, const NavigationParametersPtr& parameters, bool animate);
    void HandOver(NavigationScreen& target, const NavigationParametersPtr& parameters, bool setAsRootScreen);
    void CloseCoveredScreens(const NavigationParametersPtr& parameters);

    bool _debugMode = false;
    bool _movePanelToTopOnShow = false;
    bool _doNotCloseInactiveScreensInStack = false;
    QPointer<NavigationScreen> _startScreen;
    bool _autoRegisterNavigationScreens = false;
    Screens _screenStack;
    QPointer<NavigationScreen> _lastOpenedDetachedScreen;
};

/// Every controller is one of these or derives from it.
using INavigationController = NavigationController;

} // namespace VONK::Library::Navigation
