#pragma once

#include "platform/vision/scene/CameraDevice.h"
#include "platform/vision/scene/ObserverFactory.h"
#include "platform/vision/tracking/PageWatcher.h"

namespace Vision {

/// The recognition engine, of which a run of the app has one. Starting it opens the camera that the settings name; a
/// VisionBehaviour in the scene then makes it run.
class VisionApplication : public QObject {
    Q_OBJECT

public:
    enum class InitError { NONE, NO_CAMERA, CAMERA_FAILED };
    Q_ENUM(InitError)

    static VisionApplication& Instance();

    bool IsInitialized() const { return _initialized; }

    /// Ends with `initialized`, never before this has returned. After a failure it may be tried again.
    void Initialize();
    void Deinit();

    /// Takes the place of the camera in the settings, before the start or at any time after it.
    void UseCamera(std::unique_ptr<CameraSource> source) { _camera.SetSource(std::move(source)); }

    CameraDevice& Camera() { return _camera; }
    PageWatcher& Watcher() { return _watcher; }
    ObserverFactory& Factory() { return _factory; }

signals:
    /// Also when the camera breaks down later.
    void initialized(Vision::VisionApplication::InitError result);
    void deinitialized();

private:
    explicit VisionApplication(QObject* owner);
    void OpenCamera();

    PageWatcher _watcher;
    CameraDevice _camera;
    ObserverFactory _factory{_watcher};
    bool _starting = false;
    bool _initialized = false;
};

} // namespace Vision
