/*
 * Declares the controller that puts the engine's camera, tracking and data sets behind the plug-in
 * interface. Engine objects are held in QPointers, which turn null when the objects are destroyed,
 * so the queries test them on each call. What was requested is stored apart from what the engine
 * reports, and the Enabled queries for camera and tracking combine the two. The data sets are
 * shared with the loaders that fill them.
 */
#pragma once

#include "ar/ARControllerPlugIn.h"
#include "ar/vuforia/ArDataSet.h"
#include "platform/vision/scene/VisionBehaviour.h"

namespace VONK::AR::Vuforia {

/// The plug-in over the engine in platform/vision. Camera and tracking are asked for separately; after the start, the
/// engine runs only while both are.
class ARController_Vuforia : public ARControllerPlugIn {
    Q_OBJECT
    QML_ELEMENT
    /// Looked up in the scene when it is not set.
    Q_PROPERTY(Vision::VisionBehaviour* vuforiaBehaviour MEMBER _vuforiaBehaviour)
    Q_PROPERTY(Platform::SceneObject* groundPlaneSetupGO MEMBER _groundPlaneSetupGO)

public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::function<void()> onInitialized = {}) override;
    void DeInitialize();

    // Null at least until the behaviour has been set or found in the scene, so callers must test
    // the result.
    Vision::CameraDevice* CameraDevice() const { return _vuforiaBehaviour ? _vuforiaBehaviour->Camera() : nullptr; }
    bool CameraEnabled() const override;
    void SetCameraEnabled(bool enabled) override { enabled ? StartCamera() : StopCamera(); }
    void StartCamera() override;
    void StopCamera() override;
    QImage GetCameraTexture() const override;

    bool BacklightEnabled() const override { return _backlightEnabled; }
    void SetBacklightEnabled(bool enabled) override { SetFlashlightEnabled(enabled); }
    bool SetFlashlightEnabled(bool enabled) override;

    bool TrackingEnabled() const override;
    void SetTrackingEnabled(bool enabled) override { enabled ? EnableTracking() : DisableTracking(); }
    void EnableTracking() override;
    void DisableTracking() override;

    bool ExtendedTrackingSupported() const override { return !_devicePoseBehaviour.isNull(); }
    bool ExtendedTrackingEnabled() const override { return _devicePoseBehaviour && _devicePoseBehaviour->IsEnabled(); }
    void SetExtendedTrackingEnabled(bool enabled) override;
    bool GroundPlaneSupported() const override;
    bool GroundPlaneEnabled() const override;
    void SetGroundPlaneEnabled(bool enabled) override;
    std::optional<TrackingQualityInfo> GetDeviceTrackingQualityInfo() const override;

    bool RuntimeTargetsSupported() const override { return true; }
    void LoadDataSet(const QString& path, bool async) override;
    // True once an entry for the path exists, which can be before an asynchronous load has
    // finished.
    bool IsDataSetLoaded(const QString& path) const override { return bool(FindDataSet(path)); }
    void ActivateDataSet(const QString& path) override;
    void DeactivateDataSet(const QString& path) override;
    void ActivateAllDataSets() override;
    void DeactivateAllDataSets() override;
    void UnloadDataSet(const QString& path) override;
    void UnloadAllDataSets() override;
    // Blocks until the picture has been learned, and returns null when no target could be made.
    TrackableEventHandler* AddImageTarget(const QString& dataSetPath, const QImage& texture, const QString& targetId,
                                          bool activateDataSet) override;
    void UnloadImageTarget(const QString& dataSetPath, const QString& targetId) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void SetupPrescaledContentRootScale(TrackableEventHandler& handler, Platform::SceneObject& contentRoot) override;

private:
    void Update() override;
    void ReportReadiness();
    void OnDevicePoseChanged(Vision::Observer* observer, Vision::TargetStatus status);
    void SetEngineEnabled(bool enabled);
    void EnableIfAllowed();
    Platform::Routine StopUnrequestedCamera();
    // Null when the path is unknown. The shared pointer keeps the set alive for the caller even if
    // it leaves _arDataSets meanwhile.
    std::shared_ptr<ArDataSet> FindDataSet(const QString& path) const;

    QPointer<Vision::VisionBehaviour> _vuforiaBehaviour;
    QPointer<Platform::SceneObject> _groundPlaneSetupGO;
    // Filled in by Update during start-up; while it is null, extended tracking and the ground
    // plane count as unsupported.
    QPointer<Vision::DevicePose> _devicePoseBehaviour;
    bool _isInitialized = false;
    bool _backlightEnabled = false;
    // Starts true, so EnableTracking alone is enough to turn the engine on once there is a camera.
    bool _enableCameraRequested = true;
    bool _enableTrackingRequested = false;
    // Holds untracked until the first status change, so GetDeviceTrackingQualityInfo has a value
    // to return from the start.
    TrackingQualityInfo _currentDeviceTrackingQuality{TrackingQualityInfo::TrackingQuality::untracked};
    Platform::RoutineHandle _resumeWatcher;
    // LoadDataSet and AddImageTarget look a path up before they add an entry, to keep one entry
    // per path.
    std::vector<std::shared_ptr<ArDataSet>> _arDataSets;
};

} // namespace VONK::AR::Vuforia
