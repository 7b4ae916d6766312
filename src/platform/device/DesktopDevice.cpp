#include "platform/device/DesktopDevice.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QScreen>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>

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

// Ctrl+C and a log-out quit in order, so that what is unsaved gets saved. A second signal ends the process at once.
void QuitOnSignals(Device& device)
{
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, &device);
    QObject::connect(notifier, &QSocketNotifier::activated, &device, [&device, notifier] {
        notifier->setEnabled(false);
        device.Quit();
    });

    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int received) {
            std::signal(received, SIG_DFL);
            eventfd_write(wakeUp, 1);
        });
    }
}

} // namespace

void DesktopDevice::PrepareProcess()
{
    // Qt 6.4's FFmpeg backend crashes on a machine without a sound card.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // The app writes nothing outside its data folder.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
}

DesktopDevice::DesktopDevice(QSize screenSize, double dpi) : Device(DesktopTraits(dpi), screenSize)
{
    QuitOnSignals(*this);
}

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
