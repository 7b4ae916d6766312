/*
 * Turns pointer events into pressed and hovered flags for the scene to bind to, with one signal
 * for every change.
 */
#include "platform/ui/Control.h"

#include "platform/ui/CanvasGroup.h"

namespace Platform {

bool Control::AcceptsInput() const
{
    return _interactable && CanvasGroup::AllowInteraction(Object());
}

void Control::OnDisable()
{
    // Otherwise a control disabled in mid-press could still read as pressed when it is enabled
    // again.
    SetState(_pressed, false);
    SetState(_hovered, false);
}

void Control::SetState(bool& state, bool value)
{
    if (std::exchange(state, value) != value)
        emit stateChanged();
}

} // namespace Platform
