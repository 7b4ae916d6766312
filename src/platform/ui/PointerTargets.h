#pragma once

#include "platform/Log.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace Platform {

/// The topmost object at a screen point that handles pointers or blocks them.
SceneObject* HitTest(QQuickItem& root, QPointF screenPoint);

/// An object's enabled components that implement an interface.
template <class Handler>
std::vector<QPointer<Component>> HandlersOn(const SceneObject* object)
{
    std::vector<QPointer<Component>> handlers;
    for (Component* component : object ? object->GetComponents<Component>() : std::vector<Component*>()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component))
            handlers.emplace_back(component);
    }
    return handlers;
}

/// Where an event goes next when this object does not take it.
inline SceneObject* NextTarget(const SceneObject& object)
{
    return object.BlocksPointer() ? nullptr : object.Parent();
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object)
{
    while (object && HandlersOn<Handler>(object).empty())
        object = NextTarget(*object);
    return object;
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event)
{
    for (const auto& component : HandlersOn<Handler>(object)) {
        if (auto* handler = dynamic_cast<Handler*>(component.data()))
            Guarded([&] { (handler->*callback)(event); });
    }
}

} // namespace Platform
