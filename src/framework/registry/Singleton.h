#pragma once

#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/scene/SceneManager.h"

#include <mutex>

/// Gives a component type one instance: the one in the loaded scenes, or else a new one that survives scene loads. Once
/// any T has been destroyed there is none for the rest of the run. Main thread only.
template <class T>
class Singleton : public Platform::Component {
public:
    static T* Instance()
    {
        State& state = Platform::PerRun<State>();
        if (state.applicationIsQuitting) {
            Platform::Log::Warning("[Singleton] Instance '" + TypeName()
                                   + "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        // Only the main thread asks, but a T that asks for itself while it is being made gets the same lock.
        const std::scoped_lock lock(state.lock);
        if (!state.instance)
            state.instance = FindOrCreate();
        return state.instance;
    }

protected:
    void OnDestroy() override { Platform::PerRun<State>().applicationIsQuitting = true; }

private:
    struct State {
        std::recursive_mutex lock;
        QPointer<T> instance;
        bool applicationIsQuitting = false;
    };

    static QString TypeName() { return T::staticMetaObject.className(); }

    static T* FindOrCreate()
    {
        using namespace Platform;
        const std::vector<T*> found = SceneManager::Current().FindComponents<T>();
        if (found.empty()) {
            SceneObject* object = SceneObject::Create("(singleton) " + TypeName());
            SceneManager::Current().KeepAcrossLoads(*object);
            Log::Info("[Singleton] An instance of " + TypeName() + " is needed, so '" + object->objectName()
                      + "' was created.");
            return object->AddComponent<T>();
        }

        if (found.size() > 1) {
            Log::Error("[Singleton] Something went really wrong - there should never be more than 1 singleton! "
                       "Reopening the scene might fix it.");
        } else {
            Log::Info("[Singleton] Using instance already created: " + found.front()->Name());
        }
        return found.front();
    }
};
