#pragma once

#include "platform/RunState.h"
#include "platform/scene/Component.h"

namespace VONK::Library::Media {

/// Base of a component that a scene has one of, and that everybody reaches through Instance().
template <class T>
class SceneInstance : public Platform::Component {
public:
    /// Null while the scene has none.
    static T* Instance() { return Platform::PerRun<QPointer<T>>(); }

protected:
    void Awake() override { Platform::PerRun<QPointer<T>>() = static_cast<T*>(this); }

    void OnDestroy() override
    {
        if (Instance() == this)
            Platform::PerRun<QPointer<T>>().clear();
    }
};

} // namespace VONK::Library::Media
