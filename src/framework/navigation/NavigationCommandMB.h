/*
 * Holds what one navigation needs, so that a scene can describe it without code: the controller,
 * the target, two flags and a list of string pairs. NavigateTo passes the command to the
 * controller, which calls the getters and Parameters to build the actual navigation.
 */
#pragma once

#include "framework/navigation/NavigationController.h"

namespace VONK::Library::Utils {

// A QObject, so that QML can create the pairs as elements of navigationParameters.
class StringKvp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString key;
    QString value;
};

} // namespace VONK::Library::Utils

namespace VONK::Library::Navigation {

/// A navigation that a scene sets up and a button triggers.
class NavigationCommandMB : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        VONK::Library::Navigation::NavigationController* navigationController READ Controller WRITE SetController)
    Q_PROPERTY(QQmlListProperty<VONK::Library::Utils::StringKvp> navigationParameters READ Pairs)
    Q_PROPERTY(VONK::Library::Navigation::NavigationScreen* targetScreen READ TargetScreen WRITE SetTargetScreen)
    Q_PROPERTY(bool animate READ Animate WRITE SetAnimate)
    Q_PROPERTY(bool setAsRootScreen READ SetAsRootScreen WRITE SetSetAsRootScreen)

public:
    /// A missing controller or screen is logged.
    Q_INVOKABLE void NavigateTo();

    NavigationController* Controller() const { return _navigationController; }
    void SetController(NavigationController* controller) { _navigationController = controller; }
    NavigationScreen* TargetScreen() const { return _targetScreen; }
    void SetTargetScreen(NavigationScreen* screen) { _targetScreen = screen; }
    bool Animate() const { return _animate; }
    void SetAnimate(bool animate) { _animate = animate; }
    bool SetAsRootScreen() const { return _setAsRootScreen; }
    void SetSetAsRootScreen(bool asRoot) { _setAsRootScreen = asRoot; }

    /// A new bag with the scene's pairs.
    NavigationParametersPtr Parameters() const;
    // Gives QML direct access to the member list, so it must not outlive this command.
    QQmlListProperty<Utils::StringKvp> Pairs() { return {this, &_navigationParameters}; }

private:
    // Becomes null when the controller is destroyed, so NavigateTo's check covers that case as
    // well as an unset one.
    QPointer<NavigationController> _navigationController;
    // Plain pointers: the list does not own the pairs.
    QList<Utils::StringKvp*> _navigationParameters;
    QPointer<NavigationScreen> _targetScreen;
    bool _animate = true;
    // By default the target goes on top of the stack; true makes it the only entry.
    bool _setAsRootScreen = false;
};

} // namespace VONK::Library::Navigation
