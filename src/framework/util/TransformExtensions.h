#pragma once

#include "platform/scene/Component.h"

namespace VONK::Library::Extensions::TransformExtensions {

/// The components on an object's direct children: neither its own nor its grandchildren's.
template <class T>
std::vector<T*> GetComponentsInImmediateChildren(const Platform::SceneObject& object, bool includeInactive = false)
{
    std::vector<T*> components;
    for (const Platform::SceneObject* child : object.Children()) {
        if (includeInactive || child->IsActive())
            std::ranges::copy(child->GetComponents<T>(), std::back_inserter(components));
    }
    return components;
}

/// The object has no children when this returns.
inline void DestroyAllChildren(const Platform::SceneObject& object)
{
    for (auto children = object.Children(); !children.empty(); children.pop_back())
        children.back()->DestroyImmediate();
}

} // namespace VONK::Library::Extensions::TransformExtensions
