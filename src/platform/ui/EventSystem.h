#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Puts pointer input under a scene's control. Without any, all pointers work. Once one is on an active object, a kind
/// of pointer works only while an enabled event system has an enabled input module of that kind beside it.
class EventSystem : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// How many screen pixels a pointer moves before it drags, while this system is enabled.
    Q_PROPERTY(int pixelDragThreshold READ PixelDragThreshold WRITE SetPixelDragThreshold)

public:
    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels);

    /// Those that have woken, in that order.
    static const std::vector<EventSystem*>& All();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int _pixelDragThreshold = 10;
};

class InputModule : public Component {
    Q_OBJECT
    QML_ANONYMOUS

    void OnEnable() override;
    void OnDisable() override;
};

/// The mouse.
class StandaloneInputModule : public InputModule {
    Q_OBJECT
    QML_ELEMENT
};

class TouchInputModule : public InputModule {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Platform
