/*
 * Keeps the run's list of awake event systems and derives from it whether mouse and touch input
 * are on. Every change in a system's or module's life ends in SwitchInput, which works both
 * answers out afresh from the whole list, so no state has to be undone.
 */
#include "platform/ui/EventSystem.h"

#include "platform/RunState.h"
#include "platform/ui/Input.h"

namespace Platform {

namespace {

std::vector<EventSystem*>& AwakeSystems()
{
    return PerRun<std::vector<EventSystem*>>();
}

template <class Module>
bool IsAllowed()
{
    const auto isPresent = [](const EventSystem* system) { return system->Object()->IsActiveInHierarchy(); };
    // The module must be on the system's own object, and both must be enabled.
    const auto allows = [](const EventSystem* system) {
        const auto* module = system->GetComponent<Module>();
        return system->IsActiveAndEnabled() && module && module->IsActiveAndEnabled();
    };
    // A system on an inactive object does not count as present, but a disabled one on an active
    // object does, and blocks input unless another allows it.
    return std::ranges::none_of(AwakeSystems(), isPresent) || std::ranges::any_of(AwakeSystems(), allows);
}

void SwitchInput()
{
    Input::Current().SetMouseEnabled(IsAllowed<StandaloneInputModule>());
    Input::Current().SetTouchEnabled(IsAllowed<TouchInputModule>());
}

} // namespace

const std::vector<EventSystem*>& EventSystem::All()
{
    return AwakeSystems();
}

void EventSystem::SetPixelDragThreshold(int pixels)
{
    _pixelDragThreshold = pixels;
    if (IsActiveAndEnabled())
        Input::Current().SetDragThreshold(pixels);
}

void EventSystem::Awake()
{
    AwakeSystems().push_back(this);
    SwitchInput();
}

void EventSystem::OnEnable()
{
    // There is one threshold for all input, so the system enabled last sets it.
    Input::Current().SetDragThreshold(_pixelDragThreshold);
    SwitchInput();
}

void EventSystem::OnDisable()
{
    SwitchInput();
}

void EventSystem::OnDestroy()
{
    // Goes first, so that SwitchInput no longer asks a system that is being destroyed.
    std::erase(AwakeSystems(), this);
    SwitchInput();
}

void InputModule::OnEnable()
{
    SwitchInput();
}

void InputModule::OnDisable()
{
    SwitchInput();
}

} // namespace Platform
