/*
 * Shows one of two buttons and reports the state that the shown button would undo.
 */
#include "widgets/controls/SwitchActiveStateButton.h"

namespace VONK::Library::Utils::Buttons {

void SwitchActiveStateButton::Initialize()
{
    // A state set before the start has already been shown and reported, so it is not repeated.
    if (!_initialized)
        SetInteractionToActivate(_activateButtonVisible);
}

void SwitchActiveStateButton::SetInteractionToActivate(bool activateButtonVisible)
{
    _activateButtonVisible = activateButtonVisible;
    _initialized = true;
    if (_activateButton)
        _activateButton->SetActive(activateButtonVisible);
    if (_deactivateButton)
        _deactivateButton->SetActive(!activateButtonVisible);

    if (activateButtonVisible)
        emit deactivateEvent();
    else
        emit activateEvent();
}

} // namespace VONK::Library::Utils::Buttons
