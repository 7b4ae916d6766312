/*
 * Replaces the drag threshold of the given, neighbouring or all event systems with one scaled for
 * the screen, then removes itself.
 */
#include "widgets/helpers/EventSystemDragThresholdSetter.h"

#include "widgets/metrics/ScreenValues.h"

#include <cmath>

using namespace Platform;

namespace VONK::Utils {

namespace {

void Adjust(EventSystem& system)
{
    const float scaled = Library::UI::ScreenValues::GetUIPixelDistanceByDPI(float(system.PixelDragThreshold()));
    // Rounded up, so 12.1 becomes 13 and a small positive threshold does not turn into 0.
    system.SetPixelDragThreshold(int(std::ceil(scaled)));
}

} // namespace

void EventSystemDragThresholdSetter::Awake()
{
    if (EventSystem* system = _eventSystem ? _eventSystem.data() : GetComponent<EventSystem>())
        Adjust(*system);
    else
        std::ranges::for_each(EventSystem::All(), [](EventSystem* any) { Adjust(*any); });
    Destroy();
}

} // namespace VONK::Utils
