#pragma once

#include "platform/device/Device.h"

#include <QPointer>

namespace Platform {

/// A Linux desktop playing a phone: the window is the screen, and hiding it pauses the app.
class DesktopDevice final : public Device {
public:
    /// Before the application object is made.
    static void PrepareProcess();

    DesktopDevice(QSize screenSize, double dpi);

    Reachability NetworkReachability() const override;
    bool HasPermission(const QString&) const override { return true; }
    QCoro::Task<bool> RequestPermission(QString) override { co_return true; }
    void MoveToBackground() override;
    void Quit() override;
    void Attach(QWindow& window) override;

private:
    bool Launch(const QUrl& url) override;

    QPointer<QWindow> _window;
};

} // namespace Platform
