#pragma once

#include "platform/vision/scene/DevicePose.h"
#include "platform/vision/scene/VisionApplication.h"

namespace Vision {

/// Runs camera and tracking while it is active and enabled, the engine has started and the app is not paused. It shows
/// the picture through the RenderCamera on its object, and tells the observers what was seen.
class VisionBehaviour : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Both are null until the engine has started.
    CameraDevice* Camera() const;
    ObserverFactory* Factory() const;

    /// Both are on this object, if they exist.
    DevicePose* DevicePoseBehaviour() const { return GetComponent<DevicePose>(); }
    RenderCamera* VideoBackground() const { return GetComponent<RenderCamera>(); }

protected:
    void Awake() override;
    void OnEnable() override { RunOrRest(); }
    void OnDisable() override { RunOrRest(); }
    void OnApplicationPause(bool) override { RunOrRest(); }

private:
    void RunOrRest();
    void ForgetWhatWasSeen();
    void OnFrameWatched(const QVideoFrame& frame, const PageWatcher::PagesInView& pages);
    void LoseAllBut(const PageWatcher::PagesInView& pages);

    std::set<PageId> _inView;
    bool _watching = false;
};

} // namespace Vision
