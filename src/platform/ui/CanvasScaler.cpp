/*
 * Derives a scale factor from the current device and hands it to the Canvas on the same object, on
 * enabling and on each update.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"

#include <cmath>

namespace Platform {

namespace {

constexpr qreal UNITS_PER_INCH = 160;

} // namespace

qreal CanvasScaler::ScaleFactor() const
{
    const Device& device = Device::Current();
    switch (_scaleMode) {
    case ScaleMode::ScaleWithScreenSize:
        // A weighted geometric mean of both ratios: a 1600x600 screen with an 800x600 reference
        // gives 2 at match 0, 1 at match 1 and about 1.41 at 0.5.
        return std::pow(device.ScreenSize().width() / _referenceResolution.width(), 1 - _match)
               * std::pow(device.ScreenSize().height() / _referenceResolution.height(), _match);
    case ScaleMode::ConstantPhysicalSize:
        return device.Traits().dpi > 0 ? device.Traits().dpi / UNITS_PER_INCH : 1;
    case ScaleMode::ConstantPixelSize:
        break;
    }
    return _constantScale;
}

void CanvasScaler::Update()
{
    Object()->RequireComponent<Canvas>()->SetScaleFactor(ScaleFactor());
}

} // namespace Platform
