#pragma once

#include "platform/ui/EventSystem.h"

// For scenes that may be loaded beside others: when these wake, they remove what the other scenes have already.

namespace VONK::Utils {

class AudioListenerRemover : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool removeWholeSceneObject MEMBER _removeWholeSceneObject)

    void Awake() override;

    bool _removeWholeSceneObject = false;
};

/// Destroys its object if there is another event system, and else switches its own on.
class EventSystemRemover : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::EventSystem* eventSystem MEMBER _eventSystem)
    Q_PROPERTY(Platform::StandaloneInputModule* standaloneInputModule MEMBER _standaloneInputModule)
    Q_PROPERTY(Platform::TouchInputModule* touchInputModule MEMBER _touchInputModule)

    void Awake() override;

    QPointer<Platform::EventSystem> _eventSystem;
    QPointer<Platform::StandaloneInputModule> _standaloneInputModule;
    QPointer<Platform::TouchInputModule> _touchInputModule;
};

} // namespace VONK::Utils
