#pragma once

namespace VONK::Utils {

/// Lets a screen change the frame rate and the sleep time-out while it is open. It records both when it is made, and
/// puts them back only when told to.
class CustomDeviceSettings {
public:
    CustomDeviceSettings() { ReadCurrentDeviceValues(); }

    void ReadCurrentDeviceValues();
    int ApplicationFrameRateBefore() const { return _applicationFrameRateBefore; }
    int SleepTimeoutBefore() const { return _sleepTimeoutBefore; }

    void SetFrameRate(int framesPerSecond);
    /// In seconds, or one of Platform::SleepTimeouts.
    void SetSleepTimeout(int timeout);
    void ResetToFormerValues();

private:
    int _applicationFrameRateBefore = 0;
    int _sleepTimeoutBefore = 0;
};

} // namespace VONK::Utils
