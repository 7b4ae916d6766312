/*
 * Lists cameras in the order they were enabled and turns screen points into world points. The
 * focal length ties the two together, as it converts pixels to units at a given depth.
 */
#include "platform/scene/SceneCamera.h"

#include "platform/RunState.h"
#include "platform/device/Device.h"

#include <cmath>
#include <numbers>

namespace Platform {

namespace {

std::vector<QPointer<SceneCamera>>& EnabledCameras()
{
    return PerRun<std::vector<QPointer<SceneCamera>>>();
}

QPointF ScreenCentre()
{
    const QSize screen = Device::Current().ScreenSize();
    return {screen.width() / 2.0, screen.height() / 2.0};
}

} // namespace

SceneCamera* SceneCamera::Main()
{
    for (const auto& camera : EnabledCameras()) {
        // `main` is read at each call, so changing it needs no re-enabling.
        if (camera && camera->_main)
            return camera;
    }
    return nullptr;
}

void SceneCamera::OnEnable()
{
    EnabledCameras().emplace_back(this);
}

void SceneCamera::OnDisable()
{
    std::erase_if(EnabledCameras(), [this](const auto& camera) { return !camera || camera == this; });
}

qreal SceneCamera::FocalLength() const
{
    // A field of 60 degrees gives a half angle of 30; on a screen 1080 pixels high that makes 540
    // / tan(30°), about 935.
    const qreal halfAngle = _fieldOfView / 2 * std::numbers::pi / 180;
    return Device::Current().ScreenSize().height() / 2.0 / std::tan(halfAngle);
}

QVector3D SceneCamera::ScreenToWorldPoint(QPointF screen, qreal depth) const
{
    // With that focal length, a point 540 pixels from the centre at depth 10 lies about 5.8 units
    // off the axis.
    const QPointF fromCentre = (screen - ScreenCentre()) * depth / FocalLength();
    return Transform().WorldMatrix().map(QVector3D(float(fromCentre.x()), float(fromCentre.y()), float(depth)));
}

} // namespace Platform
