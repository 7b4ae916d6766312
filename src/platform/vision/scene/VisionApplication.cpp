/*
 * Holds the one engine object, feeds camera frames to the page watcher, and starts and stops the
 * engine. Initialize only queues OpenCamera, which opens a source if none is set and reports the
 * outcome through initialized. Deinit drops the source and cancels a start that is still queued.
 */
#include "platform/vision/scene/VisionApplication.h"

#include "platform/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Settings.h"

using namespace Platform;

namespace Vision {

VisionApplication& VisionApplication::Instance()
{
    // Owned by the scene manager, it outlives every target and ends with the run.
    static QPointer<VisionApplication> instance;
    if (!instance)
        instance = new VisionApplication(&SceneManager::Current());
    return *instance;
}

VisionApplication::VisionApplication(QObject* owner) : QObject(owner)
{
    connect(&_camera, &CameraDevice::frameArrived, &_watcher, &PageWatcher::Submit);
    connect(&_camera, &CameraDevice::failed, this, [this](const QString& reason) {
        Log::Error("The camera has failed: " + reason);
        Guarded([this] { emit initialized(InitError::CAMERA_FAILED); });
    });
}

void VisionApplication::Initialize()
{
    if (!_initialized && !std::exchange(_starting, true))
        QMetaObject::invokeMethod(this, &VisionApplication::OpenCamera, Qt::QueuedConnection);
}

void VisionApplication::OpenCamera()
{
    // After Initialize, Deinit and Initialize again, two calls are queued. The first opens the
    // camera, and the second finds the flag cleared and returns without a signal.
    if (!std::exchange(_starting, false))
        return;
    if (!_camera.HasSource())
        _camera.SetSource(CameraSource::Open(Settings::Current().Camera()));
    _initialized = _camera.HasSource();
    Guarded([this] { emit initialized(_initialized ? InitError::NONE : InitError::NO_CAMERA); });
}

void VisionApplication::Deinit()
{
    _starting = _initialized = false;
    _camera.SetSource(nullptr);
    emit deinitialized();
}

} // namespace Vision
