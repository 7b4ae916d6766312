/*
 * Keeps services and navigation screens in two tables whose keys are demangled C++ class names.
 * Registration takes the name from the object's dynamic type and lookup from the template
 * argument, so both must pass through ExactTypeName() to meet. The tables hold QPointers and own
 * nothing.
 */
#include "framework/registry/Container.h"

#include "framework/util/Errors.h"
#include "platform/Log.h"
#include "platform/RunState.h"

#include <cxxabi.h>

using namespace Platform;

namespace VONK::Library::IoC {

QString TypeNameOf(const QObject& object)
{
    const QMetaObject* type = object.metaObject();
    // Types that QML derives carry "_QML" in their class name, so the loop climbs to the first
    // base without it.
    while (QByteArray(type->className()).contains("_QML"))
        type = type->superClass();
    return type->className();
}

Navigation::NavigationScreen& ScreenOf(const MVVM::View& view)
{
    auto* screen = view.GetComponent<Navigation::NavigationScreen>();
    if (!screen)
        throw NotImplementedError();
    return *screen;
}

QString ExactTypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle() allocates its result with malloc(), so it has to be released with free(),
    // not delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    QString name = status == 0 ? QString::fromLatin1(demangled.get()) : QString::fromLatin1(type.name());

    // QML makes its objects as a subclass of the registered one, which only adds its own clean-up.
    static const QString WRAPPER = "QQmlPrivate::QQmlElement<";
    // "QQmlPrivate::QQmlElement<Shop>" has 30 characters and the prefix 25; taking 30 - 25 - 1 = 4
    // from there leaves "Shop".
    if (name.startsWith(WRAPPER) && name.endsWith('>'))
        name = name.mid(WRAPPER.size(), name.size() - WRAPPER.size() - 1);
    return name;
}

void TypeTable::Add(const QObject& key, QObject* value)
{
    // typeid on a reference gives the class of the actual object, not QObject. An object
    // registered later under the same name is dropped without a message.
    if (const QString typeName = ExactTypeName(typeid(key)); !_entries.contains(typeName))
        _entries.insert(typeName, value);
}

QObject* TypeTable::Find(const QString& typeName) const
{
    if (!_entries.contains(typeName))
        Log::Warning("Requested instance of type " + typeName + ", but no instance has been registered.");
    // A missing name yields null, and so does an entry whose object has been destroyed, but that
    // one logs no warning.
    return _entries.value(typeName);
}

Container& Container::Instance()
{
    return PerRun<Container>();
}

void Container::RegisterInstance(QObject* instance)
{
    if (instance)
        Instance()._instances.Add(*instance, instance);
    else
        Log::Warning("Registering null object is not permitted.");
}

void Container::RegisterInstanceForNavigation(const QObject* view, Navigation::NavigationScreen* screen)
{
    // The view serves only as the key; what gets stored is the screen.
    if (view)
        Instance()._navigationViews.Add(*view, screen);
    else
        Log::Warning("Registering null view is not permitted.");
}

} // namespace VONK::Library::IoC
