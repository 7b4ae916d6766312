#pragma once

#include "platform/scene/Component.h"

namespace VONK::Library::Utils::Buttons {

/// Two buttons in one place, of which the one is shown that undoes the other. It reports its initial state too.
class SwitchActiveStateButton : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::SceneObject* activateButton MEMBER _activateButton)
    Q_PROPERTY(Platform::SceneObject* deactivateButton MEMBER _deactivateButton)
    Q_PROPERTY(bool activateButtonVisible MEMBER _activateButtonVisible)

public:
    bool ActivateButtonVisible() const { return _activateButtonVisible; }

    Q_INVOKABLE void Initialize();
    Q_INVOKABLE void SetInteractionToActivate(bool activateButtonVisible);
    Q_INVOKABLE void OnClickActivate() { SetInteractionToActivate(false); }
    Q_INVOKABLE void OnClickDeactivate() { SetInteractionToActivate(true); }

signals:
    void activateEvent();
    void deactivateEvent();

private:
    void Start() override { Initialize(); }

    QPointer<Platform::SceneObject> _activateButton;
    QPointer<Platform::SceneObject> _deactivateButton;
    bool _activateButtonVisible = true;
    bool _initialized = false;
};

} // namespace VONK::Library::Utils::Buttons
