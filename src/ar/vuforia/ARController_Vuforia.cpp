/*
 * Drives the engine's start-up, camera, tracking, flash and ground plane for the plug-in
 * interface. After Initialize, Update polls until the scene's behaviour, the engine and the device
 * pose are ready, and then reports readiness. Camera and tracking each keep a request flag, and
 * EnableIfAllowed turns the engine on when tracking is requested and the camera counts as enabled.
 * Stopping one of them switches the engine off but leaves the other's flag alone, so restarting
 * the first can bring both back.
 */
#include "ar/vuforia/ARController_Vuforia.h"

#include "ar/vuforia/EngineStatus.h"
#include "ar/vuforia/VuforiaLogger.h"
#include "platform/Enums.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneManager.h"

using namespace Platform;
using Engine = Vision::VisionApplication;

namespace VONK::AR::Vuforia {

namespace {

constexpr auto RGB888 = Vision::CameraDevice::PixelFormat::RGB888;

} // namespace

void ARController_Vuforia::Awake()
{
    connect(&Engine::Instance(), &Engine::initialized, this, [this](Engine::InitError result) {
        if (result != Engine::InitError::NONE)
            emit errorEvent(EnumName(result));
    });
}

void ARController_Vuforia::OnDestroy()
{
    if (_backlightEnabled)
        SetFlashlightEnabled(false);
    Engine::Instance().disconnect(this);
}

void ARController_Vuforia::Initialize(std::function<void()> onInitialized)
{
    OnInitialized = std::move(onInitialized);
    Engine::Instance().Initialize();
    SetEngineEnabled(true);
    // Update stops polling after its first success, so a later call has to report here for its
    // callback to run.
    if (_isInitialized)
        ReportReadiness();
}

void ARController_Vuforia::DeInitialize()
{
    Engine::Instance().Deinit();
}

void ARController_Vuforia::Update()
{
    if (_isInitialized)
        return;
    if (!_vuforiaBehaviour)
        _vuforiaBehaviour = SceneManager::Current().FindComponent<Vision::VisionBehaviour>();
    if (!_vuforiaBehaviour || !Engine::Instance().IsInitialized())
        return;

    // Runs again on the next update if the device pose or the factory below is not there yet.
    if (Vision::CameraDevice* camera = CameraDevice()) {
        camera->SetFocusMode(Vision::CameraDevice::FocusMode::FOCUS_MODE_CONTINUOUSAUTO);
        const QString registered = camera->SetFrameFormat(RGB888, true) ? "True" : "False";
        VuforiaLogger::Log("Successfully registered pixel format RGB888: " + registered);
    }

    _devicePoseBehaviour = _vuforiaBehaviour->DevicePoseBehaviour();
    if (!_devicePoseBehaviour || !_vuforiaBehaviour->Factory())
        return;
    connect(_devicePoseBehaviour, &Vision::Observer::targetStatusChanged, this,
            &ARController_Vuforia::OnDevicePoseChanged);
    VuforiaLogger::Log("_vuforiaBehaviour _isInitialized now");
    // Set before the report, so that listeners asking IsInitialized get true, and so that Update
    // does not repeat the steps above.
    _isInitialized = true;
    ReportReadiness();
}

void ARController_Vuforia::ReportReadiness()
{
    // The local copy keeps the running callback alive if it calls Initialize, which replaces
    // OnInitialized.
    if (const auto callback = OnInitialized)
        callback();
    emit arInitiated();
}

void ARController_Vuforia::SetEngineEnabled(bool enabled)
{
    if (_vuforiaBehaviour)
        _vuforiaBehaviour->SetEnabled(enabled);
}

void ARController_Vuforia::EnableIfAllowed()
{
    if (_enableTrackingRequested && CameraEnabled()) {
        SetEngineEnabled(true);
        emit trackingEnabledEvent();
    }
}

bool ARController_Vuforia::CameraEnabled() const
{
    // A requested camera counts as enabled before it runs, but without a device the answer is
    // false.
    return CameraDevice() && (CameraDevice()->IsActive() || _enableCameraRequested);
}

void ARController_Vuforia::StartCamera()
{
    // CameraEnabled reads this flag, so it must be set before EnableIfAllowed asks.
    _enableCameraRequested = true;
    EnableIfAllowed();
    emit cameraEnabledEvent();
}

void ARController_Vuforia::StopCamera()
{
    SetEngineEnabled(false);
    _enableCameraRequested = false;
    emit cameraDisabledEvent();
}

bool ARController_Vuforia::TrackingEnabled() const
{
    // Stays true while the camera is stopped if tracking is still requested.
    return (_vuforiaBehaviour && _vuforiaBehaviour->IsEnabled()) || _enableTrackingRequested;
}

void ARController_Vuforia::EnableTracking()
{
    _enableTrackingRequested = true;
    EnableIfAllowed();
}

void ARController_Vuforia::DisableTracking()
{
    SetEngineEnabled(false);
    _enableTrackingRequested = false;
    emit trackingDisabledEvent();
}

void ARController_Vuforia::OnApplicationPause(bool paused)
{
    // Another pause or resume ends the earlier watcher, so at most one runs.
    _resumeWatcher.Stop();
    if (!paused && !_enableCameraRequested && CameraDevice())
        _resumeWatcher = StartRoutine(StopUnrequestedCamera());
}

Routine ARController_Vuforia::StopUnrequestedCamera()
{
    co_await EndOfFrame();
    // The state is read again each round, because StartCamera may be called during the waits, and
    // the loop must then leave the camera on.
    while (!_enableCameraRequested && CameraDevice() && CameraDevice()->IsActive()) {
        // The engine lets go of the camera only at the moment it is disabled.
        SetEngineEnabled(true);
        StopCamera();
        co_await NextFrame();
        co_await EndOfFrame();
    }
}

bool ARController_Vuforia::SetFlashlightEnabled(bool enabled)
{
    const bool done = CameraDevice() && CameraDevice()->SetFlash(enabled);
    // True only after a successful switch-on; a refused request leaves it false.
    _backlightEnabled = enabled && done;
    return done;
}

QImage ARController_Vuforia::GetCameraTexture() const
{
    if (Vision::CameraDevice* camera = CameraDevice(); camera && camera->SetFrameFormat(RGB888, true)) {
        // A null picture falls through to the texture of the video background, and without that
        // background the result is an empty image.
        if (QImage picture = camera->GetCameraImage(RGB888); !picture.isNull())
            return picture;
    }
    const Vision::RenderCamera* background = _vuforiaBehaviour ? _vuforiaBehaviour->VideoBackground() : nullptr;
    return background ? background->VideoBackgroundTexture() : QImage();
}

void ARController_Vuforia::SetExtendedTrackingEnabled(bool enabled)
{
    if (_devicePoseBehaviour)
        _devicePoseBehaviour->SetEnabled(enabled);
    else
        Log::Error("ExtendedTracking not supported!");
}

bool ARController_Vuforia::GroundPlaneSupported() const
{
    return Device::Current().Traits().hasGyroscope && _devicePoseBehaviour;
}

bool ARController_Vuforia::GroundPlaneEnabled() const
{
    return _groundPlaneSetupGO && _groundPlaneSetupGO->IsActive() && ExtendedTrackingEnabled();
}

void ARController_Vuforia::SetGroundPlaneEnabled(bool enabled)
{
    if (!_groundPlaneSetupGO)
        Log::Error("_groundPlaneSetupGO is null --> GroundPlane not usable!");
    if (!_devicePoseBehaviour)
        Log::Error("_positionalDeviceTracker is null --> GroundPlane not supported!");
    // The two errors above only log, so this check is what prevents access through a null pointer.
    if (_groundPlaneSetupGO && _devicePoseBehaviour && _devicePoseBehaviour->IsEnabled() != enabled) {
        _groundPlaneSetupGO->SetActive(enabled);
        _devicePoseBehaviour->SetEnabled(enabled);
    }
}

void ARController_Vuforia::OnDevicePoseChanged(Vision::Observer*, Vision::TargetStatus status)
{
    _currentDeviceTrackingQuality = DeviceQualityOf(status);
    emit deviceTrackingQualityChanged(_currentDeviceTrackingQuality);
}

std::optional<TrackingQualityInfo> ARController_Vuforia::GetDeviceTrackingQualityInfo() const
{
    return _currentDeviceTrackingQuality;
}

} // namespace VONK::AR::Vuforia
