/*
 * Adjusts scalers to the device: one component sets a modifier once and removes itself, the other
 * compares the screen's width on each update.
 */
#include "widgets/metrics/ScalerModifiers.h"

#include "platform/device/Device.h"
#include "widgets/metrics/ScreenValues.h"

void VONK::UI::TabletCanvasUIScalerModifier::Awake()
{
    if (Library::UI::ScreenValues::IsTablet() && _canvasUIScaler)
        _canvasUIScaler->SetScaleModifier(_scaleFactorTablet);
    Destroy();
}

void VONK::Library::UI::ScreenScaledCanvasOrientationChangedHandler::Update()
{
    const QSize screen = Platform::Device::Current().ScreenSize();
    // Without a scaler the width is not recorded, so one that is set later still gets its first
    // check.
    if (!_canvasScaler || std::exchange(_lastScreenWidth, screen.width()) == screen.width())
        return;

    const bool landscape = screen.width() > screen.height();
    const QSizeF reference = _canvasScaler->ReferenceResolution();
    // On a 1920 x 1080 screen, a reference of 1080 x 1920 is turned and height is matched. A
    // square reference is left alone.
    if (landscape ? reference.width() < reference.height() : reference.width() > reference.height()) {
        _canvasScaler->SetReferenceResolution(reference.transposed());
        _canvasScaler->SetMatchWidthOrHeight(landscape ? 1 : 0);
    }
}
