/*
 * Answers each question from the FrameLoop that is current at the time of the call, and stores
 * nothing here that could differ from it.
 */
#include "platform/scene/Time.h"

#include "platform/scene/FrameLoop.h"

namespace Platform::Time {

double Scaled()
{
    return FrameLoop::Current().CurrentTimes().scaled;
}

double Unscaled()
{
    return FrameLoop::Current().CurrentTimes().unscaled;
}

double Delta()
{
    return FrameLoop::Current().CurrentTimes().delta;
}

double UnscaledDelta()
{
    return FrameLoop::Current().CurrentTimes().unscaledDelta;
}

qint64 FrameCount()
{
    return FrameLoop::Current().CurrentTimes().frameCount;
}

QDateTime Now()
{
    return FrameLoop::Current().Now();
}

} // namespace Platform::Time
