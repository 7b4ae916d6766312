#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace Platform {

/// What buttons, sliders and input fields share. A control has no look: the scene binds one to its properties.
class Control : public Component, public IPressHandler, public IHoverHandler {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY stateChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY stateChanged)
    Q_PROPERTY(bool hovered READ IsHovered NOTIFY stateChanged)

public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { SetState(_interactable, interactable); }

    /// Its own switch is on, and so are those of the canvas groups above it.
    bool AcceptsInput() const;

    bool IsPressed() const { return _pressed; }
    bool IsHovered() const { return _hovered; }

    void OnPointerDown(const PointerEvent&) override { SetState(_pressed, AcceptsInput()); }
    void OnPointerUp(const PointerEvent&) override { SetState(_pressed, false); }
    void OnPointerEnter(const PointerEvent&) override { SetState(_hovered, AcceptsInput()); }
    void OnPointerExit(const PointerEvent&) override { SetState(_hovered, false); }

signals:
    void stateChanged();

protected:
    void OnDisable() override;

private:
    void SetState(bool& state, bool value);

    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
};

} // namespace Platform
