#pragma once

#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"

#include <QQuickWindow>

namespace Platform {

/// The app's one window. It and the device's screen always have the same size, whichever of the two is changed.
class Window : public QQuickWindow {
public:
    explicit Window(Device& device);

    /// The object above all scenes.
    SceneObject* Screen() { return &_screen; }

private:
    void resizeEvent(QResizeEvent* event) override;

    Device& _device;
    SceneObject _screen;
};

} // namespace Platform
