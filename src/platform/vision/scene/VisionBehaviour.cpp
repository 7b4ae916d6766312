/*
 * Ties the engine to the scene. RunOrRest switches the camera as the conditions for watching
 * change, and OnFrameWatched shows each watched frame and turns its pages into placements and
 * statuses of image targets. _inView remembers the pages whose targets were reported as tracked,
 * so that LoseAllBut can clear those that have gone.
 */
#include "platform/vision/scene/VisionBehaviour.h"

#include "platform/Log.h"
#include "platform/device/Device.h"

using namespace Platform;

namespace Vision {

CameraDevice* VisionBehaviour::Camera() const
{
    VisionApplication& engine = VisionApplication::Instance();
    return engine.IsInitialized() ? &engine.Camera() : nullptr;
}

ObserverFactory* VisionBehaviour::Factory() const
{
    VisionApplication& engine = VisionApplication::Instance();
    return engine.IsInitialized() ? &engine.Factory() : nullptr;
}

void VisionBehaviour::Awake()
{
    Object()->RequireComponent<RenderCamera>();
    VisionApplication& engine = VisionApplication::Instance();
    connect(&engine, &VisionApplication::initialized, this, &VisionBehaviour::RunOrRest);
    connect(&engine, &VisionApplication::deinitialized, this, &VisionBehaviour::RunOrRest);
    // A camera that fails sends no more pictures, and the last one would keep its pages in view.
    connect(&engine.Camera(), &CameraDevice::failed, this, [this] { Guarded([this] { ForgetWhatWasSeen(); }); });
    connect(&engine.Watcher(), &PageWatcher::frameWatched, this,
            [this](const auto& frame, const auto& pages) { Guarded([&] { OnFrameWatched(frame, pages); }); });
}

void VisionBehaviour::RunOrRest()
{
    VisionApplication& engine = VisionApplication::Instance();
    const bool watching = IsActiveAndEnabled() && engine.IsInitialized() && !Device::Current().IsPaused();
    // Several signals and callbacks lead here, so only a real change of _watching reaches the
    // camera. The flag already has its new value when SetActive runs.
    if (std::exchange(_watching, watching) == watching)
        return;

    engine.Camera().SetActive(watching);
    if (!watching)
        ForgetWhatWasSeen();
}

void VisionBehaviour::ForgetWhatWasSeen()
{
    VisionApplication::Instance().Watcher().Reset();
    LoseAllBut({});
    if (DevicePose* device = DevicePoseBehaviour())
        device->SetStatus({});
}

// Whoever hears of a page may stop the camera or unload targets, so nothing is taken for granted after a signal.
void VisionBehaviour::OnFrameWatched(const QVideoFrame& frame, const PageWatcher::PagesInView& pages)
{
    if (!_watching)
        return;
    // Show comes first because PictureSize, on which the projection depends, is read from the
    // frame it stores, and the targets below are placed against this RenderCamera.
    VideoBackground()->Show(frame);
    if (DevicePose* device = DevicePoseBehaviour())
        device->Report(!pages.empty());

    LoseAllBut(pages);
    for (const auto& [page, corners] : pages) {
        ImageTarget* target = VisionApplication::Instance().Factory().Find(page);
        if (!_watching || !target || !target->IsActiveAndEnabled())
            continue;
        _inView.insert(page);
        target->Place(corners, *VideoBackground());
        target->SetStatus({Status::TRACKED, StatusInfo::NORMAL});
    }
}

void VisionBehaviour::LoseAllBut(const PageWatcher::PagesInView& pages)
{
    // The loop runs over a copy, since the erase below, and handlers of SetStatus that lead back
    // here, may change _inView.
    for (const PageId page : std::set(_inView)) {
        if (pages.contains(page))
            continue;
        // Erased before the status is set, so that a nested call does not clear the same page
        // again.
        _inView.erase(page);
        if (ImageTarget* target = VisionApplication::Instance().Factory().Find(page))
            target->SetStatus({});
    }
}

} // namespace Vision
