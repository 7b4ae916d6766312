#pragma once

#include "platform/RunState.h"
#include "platform/scene/Component.h"

namespace VONK::Library::UI {

/// Base of a component T that ComponentsBelow looks for. It counts the occasions on which a T has appeared or moved.
template <class T>
class SoughtComponent : public Platform::Component {
public:
    SoughtComponent() { NoteChange(); }

    static quint64 Revision() { return Platform::PerRun<Changes>().count; }

protected:
    void componentComplete() override
    {
        Component::componentComplete();
        if (Object())
            connect(Object(), &QQuickItem::parentChanged, this, &NoteChange);
    }

private:
    struct Changes {
        quint64 count = 1;
    };

    static void NoteChange() { ++Platform::PerRun<Changes>().count; }
};

/// The components of one type below an object, inactive ones included, for those who need them in every frame: a list
/// of thousands of rows is searched again only after such a component has appeared or moved.
template <class T>
class ComponentsBelow {
public:
    using List = std::vector<QPointer<T>>;

    /// Those that have been destroyed since the last search are null.
    const List& Of(const Platform::SceneObject& root)
    {
        if (std::exchange(_revision, T::Revision()) != T::Revision()) {
            const auto found = root.GetComponentsInChildren<T>(Platform::Inactive::Include);
            _components.assign(found.begin(), found.end());
        }
        return _components;
    }

private:
    quint64 _revision = 0;
    List _components;
};

} // namespace VONK::Library::UI
