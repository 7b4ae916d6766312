#pragma once

#include "platform/ui/EventSystem.h"

namespace VONK::Utils {

/// Scales the distance a pointer moves before it drags to the screen's density, once per scene, and then goes.
class EventSystemDragThresholdSetter : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The one on the same object, else every one of the loaded scenes, unless set.
    Q_PROPERTY(Platform::EventSystem* eventSystem MEMBER _eventSystem)

private:
    void Awake() override;

    QPointer<Platform::EventSystem> _eventSystem;
};

} // namespace VONK::Utils
