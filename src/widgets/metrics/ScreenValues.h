#pragma once

#include "platform/ui/Canvas.h"

namespace VONK::Library::UI {

/// The packaged asset "ScreenValuesSettings": the screen that the design was made for, in portrait.
struct ScreenValuesSettings {
    int referenceDPI = 326;
    int referenceWidth = 640;
    int referenceHeight = 1136;

    void MapJson(auto& map)
    {
        map("referenceDPI", referenceDPI);
        map("referenceWidth", referenceWidth);
        map("referenceHeight", referenceHeight);
    }
};

/// How the physical screen relates to the design reference, for the whole run.
///
/// The values are computed when the first instance wakes or the first of them is read, and again only by
/// ReInitialize(): not on rotation. Put the instance on the object of the canvas and its scaler. A second instance
/// destroys its object.
class ScreenValues : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto OVERWRITE_DPI_KEY = "ScreenValues_OverwriteDpi";
    static constexpr auto DEVICE_MODEL_KEY = "ScreenValues_DeviceModel";

    static void ReInitialize();
    /// Null while the asset is absent.
    static const ScreenValuesSettings* DefaultSettings();

    static bool IsDPIScaledUI() { return Computed().isDPIScaledUI; }
    static bool IsTablet() { return Computed().isTablet; }
    static bool IsVerticalResScreen();
    static bool IsPortrait();
    static bool IsLandscape();

    static float AspectRatioRefereneApp() { return Computed().aspectRatioReferenceApp; }
    static void SetAspectRatioRefereneApp(float ratio) { Stored().aspectRatioReferenceApp = ratio; }
    static float AspectRatioCurrentApp() { return Computed().aspectRatioCurrentApp; }
    static void SetAspectRatioCurrentApp(float ratio) { Stored().aspectRatioCurrentApp = ratio; }

    /// The reference, turned to the screen's orientation.
    static int DpiReferenceApp() { return Computed().dpiReferenceApp; }
    static void SetDpiReferenceApp(int dpi) { Stored().dpiReferenceApp = dpi; }
    static int WidthReferenceApp() { return Computed().reference.width(); }
    static void SetWidthReferenceApp(int width) { Stored().reference.setWidth(width); }
    static int HeightReferenceApp() { return Computed().reference.height(); }
    static void SetHeightReferenceApp(int height) { Stored().reference.setHeight(height); }

    /// The reference with its long side stretched to the screen's aspect ratio.
    static int WidthCurrentApp() { return Computed().current.width(); }
    static void SetWidthCurrentApp(int width) { Stored().current.setWidth(width); }
    static int HeightCurrentApp() { return Computed().current.height(); }
    static void SetHeightCurrentApp(int height) { Stored().current.setHeight(height); }

    /// UI units per screen pixel of a UI that follows the reference resolution.
    static float ScreenScaleFactor() { return Computed().screenScaleFactor; }
    static void SetScreenScaleFactor(float factor) { Stored().screenScaleFactor = factor; }
    /// Screen pixels per UI unit, as the canvas is scaled now.
    static float CanvasScaleFactor();
    static void SetCanvasScaleFactor(float factor) { Stored().canvasScaleFactor = factor; }
    static float DPIScaleFactor() { return Computed().dpiScaleFactor; }
    /// What makes a thing keep up with a finger, whichever way the UI is scaled.
    static float UIUnitsPerScreenPixel() { return IsDPIScaledUI() ? 1 / CanvasScaleFactor() : ScreenScaleFactor(); }

    static Platform::Canvas* Canvas() { return Computed().canvas; }
    static void SetCanvas(Platform::Canvas* canvas) { Stored().canvas = canvas; }

    /// The device's own DPI, else the stored override, else 0.
    static float DPI();
    /// Whether the device itself reports one.
    static bool IsDPIValid();
    /// An override holds only for the device model that it was stored on.
    static float GetOverwriteDPI(float fallbackDpi);
    static void SaveOverwriteDPI(float overwriteDPI);

    static float GetUIPixelDistanceByDPI(float pixels) { return pixels * DPIScaleFactor(); }
    static float GetInchDistanceFromUIPixels(float pixels) { return pixels / KnownDPI(); }
    static float GetUIPixelDistanceFromInch(float inch) { return KnownDPI() * inch / ScreenScaleFactor(); }
    static float GetInchesFromUIPixels(float pixels) { return pixels / KnownDPI() * InchScale(); }
    static float GetUIPixelsFromInches(float inch) { return KnownDPI() * inch / InchScale(); }
    static float GetInchesFromScreenPixels(float pixels) { return pixels / KnownDPI(); }
    static float GetScreenPixelsFromInches(float inch) { return KnownDPI() * inch; }

private:
    struct Values {
        bool isDPIScaledUI = false;
        float aspectRatioReferenceApp = 1;
        float aspectRatioCurrentApp = 1;
        int dpiReferenceApp = 326;
        QSize reference{640, 1136};
        QSize current{640, 1136};
        float screenScaleFactor = 1;
        float canvasScaleFactor = 1;
        QPointer<Platform::Canvas> canvas;
        float dpiScaleFactor = 1;
        bool isTablet = false;
        std::optional<ScreenValuesSettings> defaultSettings;
        QPointer<ScreenValues> instance;
        bool isInitialized = false;
    };

    void Awake() override;
    void OnDestroy() override;

    static Values& Stored();
    static Values& Computed();
    static void Initialize();
    static void UpdateReferenceValues();
    static void FitReferenceToScreen(QSize screen);
    static void TakeOverScaler(bool isDPIScaled, float scaleFactor, Platform::Canvas* canvas);
    static void ValidateDPIScaleFactor(float dpiScaleFactor);
    /// Never 0: the reference DPI stands in for a missing one.
    static float KnownDPI();
    static float InchScale() { return IsDPIScaledUI() ? CanvasScaleFactor() : ScreenScaleFactor(); }

    template <class T>
    static T* TryGetComponent();
};

} // namespace VONK::Library::UI
