/*
 * Changes the frame rate and the sleep time-out for a while and can restore the values recorded
 * before.
 */
#include "framework/build/CustomDeviceSettings.h"

#include "platform/device/Device.h"
#include "platform/scene/FrameLoop.h"

using namespace Platform;

namespace VONK::Utils {

// A second call overwrites the recorded values, so a later reset leads back to those of that call.
void CustomDeviceSettings::ReadCurrentDeviceValues()
{
    _applicationFrameRateBefore = FrameLoop::Current().TargetFrameRate();
    _sleepTimeoutBefore = Device::Current().Requests().sleepTimeout;
}

void CustomDeviceSettings::SetFrameRate(int framesPerSecond)
{
    FrameLoop::Current().SetTargetFrameRate(framesPerSecond);
}

void CustomDeviceSettings::SetSleepTimeout(int timeout)
{
    Device::Current().SetSleepTimeout(timeout);
}

void CustomDeviceSettings::ResetToFormerValues()
{
    // The current value is compared, so a change made elsewhere in the meantime is undone too.
    if (FrameLoop::Current().TargetFrameRate() != _applicationFrameRateBefore)
        SetFrameRate(_applicationFrameRateBefore);
    // On a phone each setting reaches the window; an unchanged value is left alone.
    if (Device::Current().Requests().sleepTimeout != _sleepTimeoutBefore)
        SetSleepTimeout(_sleepTimeoutBefore);
}

} // namespace VONK::Utils
