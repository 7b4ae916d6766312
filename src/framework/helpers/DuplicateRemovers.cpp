/*
 * Checks on waking whether more than one audio listener or event system can be found, and if so
 * destroys the one on this side.
 */
#include "framework/helpers/DuplicateRemovers.h"

#include "platform/scene/AudioListener.h"
#include "platform/scene/SceneManager.h"

using namespace Platform;

namespace VONK::Utils {

void AudioListenerRemover::Awake()
{
    if (SceneManager::Current().FindComponents<AudioListener>().size() <= 1)
        return;
    if (_removeWholeSceneObject)
        Object()->DestroyImmediate();
    else if (auto* listener = GetComponent<AudioListener>())
        listener->DestroyImmediate();
}

void EventSystemRemover::Awake()
{
    if (SceneManager::Current().FindComponents<EventSystem>().size() > 1) {
        Object()->DestroyImmediate();
    } else if (_eventSystem) {
        // The modules depend on the event system: without one set, they are left as they are.
        _eventSystem->SetEnabled(true);
        if (_standaloneInputModule)
            _standaloneInputModule->SetEnabled(true);
        if (_touchInputModule)
            _touchInputModule->SetEnabled(true);
    }
}

} // namespace VONK::Utils
