/*
 * Keeps the state that devices share and announces changes to it, and sifts addresses before a
 * port's Launch gets them.
 */
#include "platform/device/Device.h"

#include "platform/Log.h"

namespace Platform {

namespace {

bool IsExternal(const QUrl& url)
{
    static const QStringList web = {"http", "https"};
    static const QStringList others = {"mailto", "tel", "market", "itms-apps"};
    // Web addresses need a host; the other schemes, such as mailto, have none to check.
    return url.isValid() && (web.contains(url.scheme()) ? !url.host().isEmpty() : others.contains(url.scheme()));
}

} // namespace

void Device::SetScreenSize(QSize size)
{
    // The new size is stored before the signal, so listeners read it already; setting the same
    // size again emits nothing.
    if (std::exchange(_screenSize, size) != size)
        emit screenChanged();
}

QRectF Device::SafeArea() const
{
    const QMarginsF& borders = _traits.unsafeBorders;
    // With y pointing up, the origin sits above the bottom border: 840 high with borders of 40
    // above and 20 below gives y 20 and height 780.
    return {QPointF(borders.left(), borders.bottom()), QSizeF(_screenSize).shrunkBy(borders)};
}

ScreenOrientation Device::Orientation() const
{
    // A square screen counts as portrait.
    return _screenSize.width() > _screenSize.height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Device::SetPaused(bool paused)
{
    if (std::exchange(_paused, paused) != paused)
        emit pausedChanged(paused);
}

void Device::SetFocused(bool focused)
{
    if (std::exchange(_focused, focused) != focused)
        emit focusChanged(focused);
}

bool Device::OpenUrl(const QString& address)
{
    const QUrl url(address.trimmed());
    if (!IsExternal(url)) {
        Log::Warning("Refused to open an address that is not a web address: " + address);
        return false;
    }
    return Launch(url);
}

} // namespace Platform
