/*
 * Advances a play head by unscaled frame time, and emits timeChanged only when the value really
 * changes.
 */
#include "platform/scene/Timeline.h"

#include "platform/scene/Time.h"

#include <cmath>

namespace Platform {

void Timeline::Play()
{
    _playing = true;
    SetTime(0);
}

void Timeline::Stop()
{
    _playing = false;
    SetTime(0);
}

double Timeline::Ramp(double time, double from, double to)
{
    // Tested first, so that equal `from` and `to` never divide zero by zero.
    if (time >= to)
        return 1;
    const double linear = std::max(0.0, (time - from) / (to - from));
    return linear * linear * (3 - 2 * linear);
}

void Timeline::OnEnable()
{
    if (_playOnEnable)
        Play();
}

void Timeline::Update()
{
    if (!_playing)
        return;
    const double time = _time + Time::UnscaledDelta();
    const bool loops = _loop && _duration > 0;
    // Set before SetTime() emits, so that a handler calling Play() is not overruled.
    _playing = loops || time < _duration;
    // A loop of 3 seconds that reaches 3.1 goes on from 0.1.
    SetTime(loops ? std::fmod(time, _duration) : std::min(time, _duration));
}

void Timeline::SetTime(double time)
{
    if (std::exchange(_time, time) != time)
        emit timeChanged();
}

} // namespace Platform
