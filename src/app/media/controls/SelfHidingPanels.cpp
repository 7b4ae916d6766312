/*
 * Switches all panels together and adds up idle frame time until the panels hide.
 */
#include "app/media/controls/SelfHidingPanels.h"

#include "platform/scene/Time.h"

namespace VONK::Library::Media {

void SelfHidingPanels::SetVisible(bool visible, bool animated)
{
    _visible = visible;
    for (Navigation::Panel* panel : _panels)
        visible ? panel->Show(animated) : panel->Hide(animated);
}

void SelfHidingPanels::CountIdleFrame()
{
    if (_inUse || !_visible)
        return;
    // Checked before this frame is added: with a limit of 4 and frames of one second, the fifth
    // idle call hides.
    if (_timeSinceLastAction >= _inactiveTimeBeforeHiding)
        HidePanels(true);
    _timeSinceLastAction += Platform::Time::UnscaledDelta();
}

} // namespace VONK::Library::Media
