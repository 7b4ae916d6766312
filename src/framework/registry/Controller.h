/*
 * Declares the scene component whose two lists, filled from QML, become the entries of the
 * Container. They are read once, in Awake(), so a later addition is not registered.
 */
#pragma once

#include "framework/mvvm/View.h"
#include "framework/registry/Singleton.h"

namespace VONK::Library::IoC {

/// Fills the Container when it wakes, and empties it when its scene goes.
class Controller : public Singleton<Controller> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ServiceRegistry)
    Q_PROPERTY(QQmlListProperty<Platform::Component> instances READ Instances)
    Q_PROPERTY(QQmlListProperty<VONK::Library::MVVM::View> navigationViews READ NavigationViews)

public:
    // Gives QML access to the member list itself, so what it appends lands in _instances.
    QQmlListProperty<Platform::Component> Instances() { return {this, &_instances}; }
    QQmlListProperty<MVVM::View> NavigationViews() { return {this, &_navigationViews}; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Virtual, so a subclass can register more; it has to call this version to keep the listed
    // instances.
    virtual void RegisterInstances();
    virtual void RegisterNavigationScreens();

private:
    // Plain pointers that this class does not delete; null entries are skipped.
    QList<Platform::Component*> _instances;
    QList<MVVM::View*> _navigationViews;
};

} // namespace VONK::Library::IoC
