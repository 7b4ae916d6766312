#pragma once

#include "framework/mvvm/View.h"
#include "framework/navigation/NavigationScreen.h"

#include <QHash>

#include <typeinfo>

namespace VONK::Library::IoC {

/// The name of an object's C++ class, also when QML has derived a type of its own from it.
QString TypeNameOf(const QObject& object);

/// The screen on a view's object; throws when there is none.
Navigation::NavigationScreen& ScreenOf(const MVVM::View& view);

/// The full name of a C++ class. For an object that QML made, the class it made it of.
QString ExactTypeName(const std::type_info& type);

/// Objects under the exact type of a key object, so that a subclass never answers for its base, also one without
/// Q_OBJECT. The first entry of a type stays.
class TypeTable {
public:
    void Add(const QObject& key, QObject* value);

    /// Logs a warning when the type has no entry.
    template <class Key, class Value>
    Value* Find() const
    {
        return dynamic_cast<Value*>(Find(ExactTypeName(typeid(Key))));
    }

private:
    QObject* Find(const QString& typeName) const;

    QHash<QString, QPointer<QObject>> _entries;
};

/// Where the app finds its services and its screens, by exact type: a base class never matches.
class Container {
public:
    static Container& Instance();

    template <class T>
    static T* Resolve()
    {
        return Instance()._instances.Find<T, T>();
    }

    template <class View>
    static Navigation::NavigationScreen* ResolveNavigationScreen()
    {
        return Instance()._navigationViews.Find<View, Navigation::NavigationScreen>();
    }

    static void RegisterInstance(QObject* instance);
    static void RegisterInstanceForNavigation(const QObject* view, Navigation::NavigationScreen* screen);
    static void Reset() { Instance() = {}; }

private:
    TypeTable _instances;
    TypeTable _navigationViews;
};

} // namespace VONK::Library::IoC
