/*
 * Sizes a screen-space canvas so that its scaled area matches the screen, at Awake, on screen
 * changes and on a new scale factor.
 */
#include "platform/ui/Canvas.h"

#include "platform/device/Device.h"

namespace Platform {

void Canvas::SetScaleFactor(qreal factor)
{
    // The negated comparison refuses NaN as well as zero and negative factors.
    if (!(factor > 0) || std::exchange(_scaleFactor, factor) == factor)
        return;
    Fit();
    emit scaleFactorChanged();
}

QSizeF Canvas::PixelSize() const
{
    return IsWorldSpace() ? Object()->size() : QSizeF(Device::Current().ScreenSize());
}

void Canvas::Awake()
{
    connect(&Device::Current(), &Device::screenChanged, this, &Canvas::Fit);
    Fit();
}

void Canvas::Fit()
{
    if (IsWorldSpace())
        return;
    Object()->SetLocalScale(_scaleFactor);
    // At factor 2 a screen 1920 pixels wide gives 960 units, which the scale doubles again.
    Object()->setSize(PixelSize() / _scaleFactor);
}

} // namespace Platform
