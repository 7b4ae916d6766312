#include "platform/device/DesktopDevice.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QScreen>

namespace Platform {

namespace {

DeviceTraits DesktopTraits(double dpi)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {.systemName = QSysInfo::prettyProductName(),
            .model = "Desktop " + QSysInfo::currentCpuArchitecture(),
            .locale = QLocale::system(),
            .dpi = dpi,
            .refreshRate = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : 60};
}

} // namespace

DesktopDevice::DesktopDevice(QSize screenSize, double dpi) : Device(DesktopTraits(dpi), screenSize) {}

Reachability DesktopDevice::NetworkReachability() const
{
    // Loopback counts: a desktop's server may well be on the same machine.
    return QNetworkInterface::allAddresses().isEmpty() ? Reachability::NotReachable : Reachability::ViaLocalNetwork;
}

void DesktopDevice::MoveToBackground()
{
    if (_window)
        _window->showMinimized();
}

void DesktopDevice::Quit()
{
    QCoreApplication::exit();
}

void DesktopDevice::Attach(QWindow& window)
{
    _window = &window;
    connect(&window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
        SetPaused(visibility == QWindow::Hidden || visibility == QWindow::Minimized);
    });
    connect(&window, &QWindow::activeChanged, this, [this] { SetFocused(_window && _window->isActive()); });
}

bool DesktopDevice::Launch(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace Platform
