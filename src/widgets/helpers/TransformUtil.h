#pragma once

#include "framework/util/TransformExtensions.h"

namespace TransformUtil {

/// The children leave the parent at once, and are destroyed at the end of the frame.
inline void RemoveAndDestroyChildren(const Platform::SceneObject& parent)
{
    VONK::Library::Extensions::TransformExtensions::DestroyAllChildren(parent);
}

} // namespace TransformUtil
