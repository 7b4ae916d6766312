/*
 * Switches panels without tweens, either by steering an Animator or by setting the object active
 * and, after a wait, inactive.
 */
#include "framework/panels/SwitchingPanels.h"

#include "platform/scene/Animator.h"

using namespace Platform;

namespace VONK::Library::Navigation {

void PanelAnimation::Steer(bool open, double duration)
{
    auto* animator = Object()->RequireComponent<Animator>();
    // A rate, not a time: 0.5 seconds gives 2. A duration of 0 gets the largest float instead of a
    // division by zero.
    animator->SetFloat("AnimationTime", duration > 0 ? float(1 / duration) : std::numeric_limits<float>::max());
    animator->SetBool("IsOpen", open);
}

void PanelHardSwitch::Awake()
{
    // Panel::OnEnable() reads this at the first enable, so it has to be set by then.
    _isOpenOnStart = true;
    Panel::Awake();
}

void PanelHardSwitch::DoHide(double duration, NavigationDirection /*direction*/)
{
    StartRoutine(DeactivateAfter(duration > 0 ? Seconds(duration) : EndOfFrame()));
}

Routine PanelHardSwitch::DeactivateAfter(FrameWait wait)
{
    co_await wait;
    Object()->SetActive(false);
}

} // namespace VONK::Library::Navigation
