#include "tracking/ScreenTracker.h"

#include "framework/panels/Panel.h"
#include "platform/ui/Button.h"

using VONK::Library::Navigation::Panel;

namespace VONK::Tracking {

void ScreenTracker::Awake()
{
    const auto* panel = GetComponent<Panel>();
    if (panel && _listenForPanelShowStarted)
        connect(panel, &Panel::showStarted, this, &ScreenTracker::OnPanelShowStarted);
    if (panel && _listenForPanelShowCompleted)
        connect(panel, &Panel::showCompleted, this, &ScreenTracker::OnPanelShowCompleted);
}

void ScreenTracker::OnEnable()
{
    if (_listenForEnabled)
        Track(false);
}

void ButtonTracker::Awake()
{
    if (const auto* button = GetComponent<Platform::Button>())
        connect(button, &Platform::Button::clicked, this, &ButtonTracker::OnButtonClicked);
}

} // namespace VONK::Tracking
