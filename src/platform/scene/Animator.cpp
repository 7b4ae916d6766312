/*
 * Moves _blend towards 1 while _switchedBy is true, otherwise towards 0; without a _speedBy value
 * the speed is 1.
 */
#include "platform/scene/Animator.h"

#include "platform/scene/Time.h"

namespace Platform {

void Animator::Update()
{
    const double step = _floats.value(_speedBy, 1) * Time::Delta();
    const double blend = std::clamp(_blend + (GetBool(_switchedBy) ? step : -step), 0.0, 1.0);
    if (std::exchange(_blend, blend) != blend)
        emit blendChanged();
}

} // namespace Platform
