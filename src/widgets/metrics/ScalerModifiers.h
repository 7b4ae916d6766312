#pragma once

#include "widgets/metrics/CanvasUIScaler.h"

namespace VONK::UI {

/// Enlarges a scaler's UI on tablets when it wakes, and is gone after that.
class TabletCanvasUIScalerModifier : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float scaleFactorTablet MEMBER _scaleFactorTablet)
    Q_PROPERTY(VONK::Library::UI::CanvasUIScaler* canvasUIScaler MEMBER _canvasUIScaler)

private:
    void Awake() override;

    float _scaleFactorTablet = 1;
    QPointer<Library::UI::CanvasUIScaler> _canvasUIScaler;
};

} // namespace VONK::UI

namespace VONK::Library::UI {

/// Keeps the reference resolution of a scaler that follows the screen's size turned the way the screen is.
class ScreenScaledCanvasOrientationChangedHandler : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::CanvasScaler* canvasScaler MEMBER _canvasScaler)

private:
    void Update() override;

    QPointer<Platform::CanvasScaler> _canvasScaler;
    int _lastScreenWidth = 0;
};

} // namespace VONK::Library::UI
