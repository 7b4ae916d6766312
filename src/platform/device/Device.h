#pragma once

#include "platform/Service.h"

#include <QCoroTask>
#include <QLocale>
#include <QMarginsF>
#include <QRectF>
#include <QUrl>
#include <QWindow>

namespace Platform {

enum class OperatingSystem { Desktop, Android, iOS };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };
/// Whether the window reaches into the display's notch.
enum class CutoutMode { Default, Never, ShortEdges, Always };

namespace SleepTimeouts {
inline constexpr int NEVER_SLEEP = -1;
inline constexpr int SYSTEM_SETTING = -2;
} // namespace SleepTimeouts

/// What a device says of itself.
struct DeviceTraits {
    OperatingSystem system = OperatingSystem::Desktop;
    QString systemName;
    /// Android's API level; 0 elsewhere.
    int sdkLevel = 0;
    QString model;
    QLocale locale;
    /// 0 when the device does not know.
    double dpi = 160;
    double refreshRate = 60;
    /// What notches and system bars cover, in screen pixels.
    QMarginsF unsafeBorders;
    bool hasGyroscope = false;
    /// What the device says of itself; whether the torch really lights is the camera's answer.
    bool hasTorch = false;
};

/// What the app asks of a device. One that lacks the means just remembers the wish.
struct DeviceRequests {
    int sleepTimeout = SleepTimeouts::SYSTEM_SETTING;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeLeft = false;
    bool autorotateToLandscapeRight = false;
    bool torch = false;
    CutoutMode cutoutMode = CutoutMode::Default;
};

/// What the system's bars take of the window's bottom, in screen pixels.
struct WindowInsets {
    int stableBottom = 0;
    int systemWindowBottom = 0;
};

/// The seam for everything that a phone has and a desktop lacks. A port implements this class.
class Device : public QObject, public Service<Device> {
    Q_OBJECT

public:
    const DeviceTraits& Traits() const { return _traits; }
    DeviceRequests& Requests() { return _requests; }

    /// In screen pixels.
    QSize ScreenSize() const { return _screenSize; }
    void SetScreenSize(QSize size);
    /// In screen pixels, with y pointing up.
    QRectF SafeArea() const;
    /// How the screen is turned now.
    ScreenOrientation Orientation() const;
    /// Turns the screen, or leaves that to the reader within the auto-rotation switches.
    virtual void RequestOrientation(ScreenOrientation orientation) { _requests.orientation = orientation; }
    /// In seconds, or one of SleepTimeouts. A phone hands it to its window, which may redraw for it.
    virtual void SetSleepTimeout(int timeout) { _requests.sleepTimeout = timeout; }

    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// Opens an address in the system's browser, mail program or store. Addresses come from downloaded books, so any
    /// other kind, above all a local file or a bare path, is logged and refused.
    bool OpenUrl(const QString& address);

    virtual Reachability NetworkReachability() const = 0;
    virtual bool HasPermission(const QString& permission) const = 0;
    /// Asks the reader, and answers whether the permission is now granted.
    virtual QCoro::Task<bool> RequestPermission(QString permission) = 0;
    virtual void MoveToBackground() = 0;
    virtual void Quit() = 0;

    /// Nothing on a system that has no such bars. Throws when the system cannot be asked.
    virtual std::optional<WindowInsets> QueryWindowInsets() const { return std::nullopt; }
    /// For changes to the window on a system that has a thread of its own for them.
    virtual void RunOnUiThread(const std::function<void()>& call) { call(); }

    /// Told the app's window once there is one.
    virtual void Attach(QWindow& /*window*/) {}

signals:
    /// The size or the safe area.
    void screenChanged();
    void pausedChanged(bool paused);
    void focusChanged(bool focused);

protected:
    Device(DeviceTraits traits, QSize screenSize) : _traits(std::move(traits)), _screenSize(screenSize) {}

    virtual bool Launch(const QUrl& url) = 0;

    DeviceTraits _traits;

private:
    DeviceRequests _requests;
    QSize _screenSize;
    bool _paused = false;
    bool _focused = true;
};

} // namespace Platform
