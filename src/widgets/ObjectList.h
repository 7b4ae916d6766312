#pragma once

#include <QPointer>
#include <QQmlListProperty>

#include <vector>

namespace VONK::Library::UI {

/// Lets a scene fill a list of references that become null when their objects go.
template <class T>
QQmlListProperty<T> ListProperty(QObject* owner, std::vector<QPointer<T>>& objects)
{
    using Property = QQmlListProperty<T>;
    static constexpr auto listOf = [](Property* property) {
        return static_cast<std::vector<QPointer<T>>*>(property->data);
    };
    return {owner,
            &objects,
            [](Property* property, T* object) { listOf(property)->emplace_back(object); },
            [](Property* property) { return qsizetype(listOf(property)->size()); },
            [](Property* property, qsizetype index) { return listOf(property)->at(index).data(); },
            [](Property* property) { listOf(property)->clear(); }};
}

} // namespace VONK::Library::UI
