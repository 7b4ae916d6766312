/*
 * Answers the app from values that can be set beforehand, and keeps its requests in public fields
 * to be read back. Orientation, sleep timeout and pausing still go through the base class, so its
 * own handling takes place as well.
 */
#pragma once

#include "platform/device/Device.h"

#include <QSet>

namespace Platform {

/// A device that is whatever it is told to be, and records what the app does with it.
class SettableDevice final : public Device {
public:
    SettableDevice(QSize screenSize, double dpi)
        : Device({.systemName = "Test", .model = "Test device", .locale = QLocale("de_DE"), .dpi = dpi}, screenSize)
    {}

    // Changes made through this reference emit nothing, unlike SetUnsafeBorders.
    DeviceTraits& EditTraits() { return _traits; }

    void SetUnsafeBorders(const QMarginsF& borders)
    {
        _traits.unsafeBorders = borders;
        emit screenChanged();
    }

    void RequestOrientation(ScreenOrientation orientation) override
    {
        Device::RequestOrientation(orientation);
        // This rests on the order of the enum: whatever comes up to PortraitUpsideDown counts as
        // upright.
        const auto isUpright = [](ScreenOrientation turn) { return turn <= ScreenOrientation::PortraitUpsideDown; };
        // Only a turn between upright and sideways swaps the sides: 800 by 600 becomes 600 by 800.
        if (orientation != ScreenOrientation::AutoRotation && isUpright(orientation) != isUpright(Orientation()))
            SetScreenSize(ScreenSize().transposed());
    }

    void SetSleepTimeout(int timeout) override
    {
        Device::SetSleepTimeout(timeout);
        ++sleepTimeoutWrites;
    }

    Reachability NetworkReachability() const override { return reachability; }
    bool HasPermission(const QString& permission) const override { return grantedPermissions.contains(permission); }
    std::optional<WindowInsets> QueryWindowInsets() const override { return windowInsets(); }
    void MoveToBackground() override { SetPaused(true); }
    void Quit() override { quitRequested = true; }

    QCoro::Task<bool> RequestPermission(QString permission) override
    {
        requestedPermissions.append(permission);
        if (readerGrantsPermissions)
            grantedPermissions.insert(permission);
        // The answer comes from the set, so a permission granted earlier stays granted even when
        // readerGrantsPermissions is false.
        co_return HasPermission(permission);
    }

    Reachability reachability = Reachability::ViaLocalNetwork;
    // It must hold a callable, since QueryWindowInsets calls it unchecked.
    std::function<std::optional<WindowInsets>()> windowInsets = [] { return std::nullopt; };
    bool readerGrantsPermissions = true;
    QSet<QString> grantedPermissions;
    QStringList requestedPermissions;
    QList<QUrl> openedUrls;
    bool quitRequested = false;
    // Counts repeated writes of the same value too.
    int sleepTimeoutWrites = 0;

private:
    bool Launch(const QUrl& url) override
    {
        openedUrls.append(url);
        return true;
    }
};

} // namespace Platform
