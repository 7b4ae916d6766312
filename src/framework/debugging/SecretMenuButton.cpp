/*
 * Counts taps until enough have come, then emits the signal and starts again from zero. In the
 * timed mode, Update runs down the time that the first tap set.
 */
#include "framework/debugging/SecretMenuButton.h"

#include "platform/Log.h"
#include "platform/scene/Time.h"

using namespace Platform;

namespace VONK::Library::Utils {

void SecretMenuButton::OnClick()
{
    ++_clickCount;
    Log::Info(QString("OnClick (%1/%2)").arg(_clickCount).arg(_clickCountToMake));
    // Later taps do not extend the time: with maxTime 1, a tap at 1.2 s counts as a new first one.
    if (_clickCount == 1 && _mode == InteractionMode::ClicksAtTimeSpan)
        _timeout = _maxTime;
    if (_clickCount >= _clickCountToMake)
        UnlockSecret();
}

void SecretMenuButton::UnlockSecret()
{
    Log::Info("UnlockSecret");
    emit secretUnlocked();
    ResetClickCount();
}

void SecretMenuButton::ResetClickCount()
{
    Log::Info("ResetClickCount");
    _clickCount = 0;
}

void SecretMenuButton::Update()
{
    if (_timeout <= 0)
        return;
    _timeout -= Time::Delta();
    if (_timeout <= 0)
        ResetClickCount();
}

} // namespace VONK::Library::Utils
