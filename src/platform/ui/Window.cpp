/*
 * Keeps the window, its root object and the device's screen at one size: screenChanged resizes the
 * object and the window, and resizeEvent reports the window's size back to the device.
 */
#include "platform/ui/Window.h"

namespace Platform {

Window::Window(Device& device) : _device(device)
{
    _screen.setObjectName("Screen");
    _screen.setParentItem(contentItem());

    const auto followScreen = [this] {
        _screen.setSize(_device.ScreenSize());
        // Without this check, a resize and the screen change it causes could keep calling for each
        // other.
        if (size() != _device.ScreenSize())
            resize(_device.ScreenSize());
    };
    connect(&device, &Device::screenChanged, this, followScreen);
    followScreen();
}

void Window::resizeEvent(QResizeEvent* event)
{
    QQuickWindow::resizeEvent(event);
    if (!event->size().isEmpty())
        _device.SetScreenSize(event->size());
}

} // namespace Platform
