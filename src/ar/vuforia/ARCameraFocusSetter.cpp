/*
 * Asks the camera for continuous autofocus once the controller is ready, and again after the
 * camera is enabled or the application resumes. Reset clears the result of the last try and
 * schedules a new one. The delayed attempt checks the state again when it fires, since scanning
 * may have ended in the meantime. After a success, Update no longer looks at taps.
 */
#include "ar/vuforia/ARCameraFocusSetter.h"

#include "platform/device/Device.h"
#include "platform/scene/Time.h"
#include "platform/ui/Input.h"

using namespace Platform;

namespace VONK::AR::Vuforia {

namespace {

constexpr double SECONDS_BETWEEN_TAPS = 2;

bool PictureWasTapped()
{
    const Input& input = Input::Current();
    // True only in the phase where the first touch begins, and only when no object lies under it.
    return !input.Touches().empty() && input.Touches().front().phase == TouchPhase::Began
           && !input.ObjectAt(input.Touches().front().position);
}

} // namespace

void ARCameraFocusSetter::Awake()
{
    if (Device::Current().Traits().system != OperatingSystem::Android)
        Object()->DestroyImmediate();
}

void ARCameraFocusSetter::Start()
{
    connect(_arController, &ARControllerBridge::arInitiated, this, [this] {
        TryContinuousAutofocus();
        // arInitiated can come more than once, and a second connection would run Reset twice per
        // event.
        connect(_arController, &ARControllerBridge::cameraEnabledEvent, this, &ARCameraFocusSetter::Reset,
                Qt::UniqueConnection);
    });
}

void ARCameraFocusSetter::OnApplicationPause(bool paused)
{
    if (!paused)
        Reset();
}

void ARCameraFocusSetter::Reset()
{
    _triedContinuousAutofocus = _canUseContinuousFocus = false;
    ScheduleFocusAttempt();
}

void ARCameraFocusSetter::Update()
{
    if (_canUseContinuousFocus || !IsScanning() || !_cameraAR || !_cameraAR->Object()->IsActiveInHierarchy())
        return;
    if (Time::Scaled() - timeLastFocusRequest > SECONDS_BETWEEN_TAPS && PictureWasTapped()) {
        timeLastFocusRequest = Time::Scaled();
        ScheduleFocusAttempt();
    }
}

bool ARCameraFocusSetter::IsScanning() const
{
    return _arController && _arController->CameraEnabled() && _arController->TrackingEnabled();
}

void ARCameraFocusSetter::TryContinuousAutofocus()
{
    _triedContinuousAutofocus = true;
    if (Vision::CameraDevice* camera = _arController->CameraDevice())
        _canUseContinuousFocus = camera->SetFocusMode(Vision::CameraDevice::FocusMode::FOCUS_MODE_CONTINUOUSAUTO);
}

void ARCameraFocusSetter::ScheduleFocusAttempt()
{
    // Replaces a pending attempt, so several requests within the delay end in one attempt, timed
    // from the last request.
    _attempt.Stop();
    _attempt = CallAfter(_setFocusInvocationTime, [this] {
        if (!_canUseContinuousFocus && !_triedContinuousAutofocus && IsScanning())
            TryContinuousAutofocus();
    });
}

} // namespace VONK::AR::Vuforia
