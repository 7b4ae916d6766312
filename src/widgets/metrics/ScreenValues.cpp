/*
 * Keeps one set of screen figures per run, computed on first need or when the component wakes, and
 * again on ReInitialize(). Initialize() loads the reference app's size and DPI, turns and
 * stretches that size to the screen, and then lets a canvas scaler, if one is found, replace the
 * scale factors. Size in inches and aspect ratio together decide what counts as a tablet. The DPI
 * is read from the device each time, with a saved number standing in where the device reports
 * none.
 */
#include "widgets/metrics/ScreenValues.h"

#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/JsonMapping.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "platform/ui/CanvasScaler.h"
#include "widgets/Rounding.h"
#include "widgets/metrics/CanvasUIScaler.h"

using namespace Platform;

namespace VONK::Library::UI {

namespace {

constexpr double SMALLEST_TABLET_INCHES = 7;
constexpr double WIDEST_TABLET_RATIO = 1.778;

float AspectRatio(QSize size)
{
    // Three decimals let ratios be compared with a plain !=, as FitReferenceToScreen() does: 1366
    // x 768 gives 1.779.
    return std::nearbyint(float(size.width()) / float(size.height()) * 1000) / 1000;
}

} // namespace

template <class T>
T* ScreenValues::TryGetComponent()
{
    // With an instance only its own object is searched; the whole scene is searched only when
    // there is none.
    const ScreenValues* instance = Stored().instance;
    return instance ? instance->GetComponent<T>() : SceneManager::Current().FindComponent<T>();
}

void ScreenValues::ReInitialize()
{
    Initialize();
}

const ScreenValuesSettings* ScreenValues::DefaultSettings()
{
    auto& settings = Stored().defaultSettings;
    // Read only while nothing is stored. If the resource is missing the store stays empty, so the
    // next call looks again.
    if (const auto text = settings ? std::nullopt : Resources::Read("ScreenValuesSettings"))
        Guarded([&] { settings = FromJson<ScreenValuesSettings>(ParseJson(*text)); });
    return settings ? &*settings : nullptr;
}

bool ScreenValues::IsVerticalResScreen()
{
    const QSize screen = Device::Current().ScreenSize();
    return AspectRatioRefereneApp() > 1 ? screen.height() >= HeightReferenceApp()
                                        : screen.width() >= WidthReferenceApp();
}

bool ScreenValues::IsPortrait()
{
    const ScreenOrientation orientation = Device::Current().Orientation();
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

bool ScreenValues::IsLandscape()
{
    const ScreenOrientation orientation = Device::Current().Orientation();
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

float ScreenValues::CanvasScaleFactor()
{
    const Values& values = Computed();
    // The canvas is asked for its present scale, so later changes show without a new Initialize().
    // The stored factor serves when there is no canvas.
    return values.canvas ? float(values.canvas->Object()->LocalScale().x()) : values.canvasScaleFactor;
}

float ScreenValues::DPI()
{
    // A result of 0 means unknown, and callers put in their own fallback. A negative saved number
    // also ends as 0.
    return IsDPIValid() ? float(Device::Current().Traits().dpi) : std::max(GetOverwriteDPI(0), 0.0f);
}

bool ScreenValues::IsDPIValid()
{
    return Device::Current().Traits().dpi != 0;
}

float ScreenValues::GetOverwriteDPI(float fallbackDpi)
{
    const Preferences& preferences = Preferences::Current();
    // The saved number describes one screen, so it is ignored when the preferences turn up on
    // another device model.
    const bool isForThisModel = preferences.HasKey(DEVICE_MODEL_KEY)
                                && preferences.GetString(DEVICE_MODEL_KEY) == Device::Current().Traits().model;
    return isForThisModel ? float(preferences.GetFloat(OVERWRITE_DPI_KEY, fallbackDpi)) : fallbackDpi;
}

void ScreenValues::SaveOverwriteDPI(float overwriteDPI)
{
    Preferences& preferences = Preferences::Current();
    preferences.SetFloat(OVERWRITE_DPI_KEY, overwriteDPI);
    // GetOverwriteDPI() needs the model beside the number. Figures already computed, such as the
    // tablet flag, stay as they are until ReInitialize().
    preferences.SetString(DEVICE_MODEL_KEY, Device::Current().Traits().model);
    preferences.Save();
}

void ScreenValues::Awake()
{
    if (Stored().instance) {
        // The first instance stays, and a later one takes its whole object with it.
        Object()->Destroy();
        return;
    }
    // Must be set before Initialize(), which looks for scalers on the instance's object.
    Stored().instance = this;
    Initialize();
}

void ScreenValues::OnDestroy()
{
    // A duplicate destroyed in Awake() also comes through here and must not clear the first
    // instance.
    if (Stored().instance == this)
        Stored().instance = nullptr;
}

ScreenValues::Values& ScreenValues::Stored()
{
    return PerRun<Values>();
}

ScreenValues::Values& ScreenValues::Computed()
{
    if (!Stored().isInitialized)
        Initialize();
    return Stored();
}

void ScreenValues::Initialize()
{
    Values& values = Stored();
    // Set before the work, so that a call to Computed() from one of the steps below returns the
    // values so far instead of starting over.
    values.isInitialized = true;

    // At least one pixel each way, as the ratios and the screen scale divide by these.
    const QSize screen = Device::Current().ScreenSize().expandedTo({1, 1});
    UpdateReferenceValues();
    FitReferenceToScreen(screen);
    values.canvasScaleFactor = 1;
    values.dpiScaleFactor = DPI() / float(values.dpiReferenceApp);

    float dpi = KnownDPI();
    if (auto* scaler = TryGetComponent<CanvasUIScaler>()) {
        // The scaler may not have run yet, and its scale factor is 0 until it has.
        scaler->Handle();
        dpi = scaler->Dpi();
        TakeOverScaler(scaler->IsScalerModeConstantPhysicalSize(), scaler->ScaleFactor(), scaler->Canvas());
    } else if (const auto* plain = TryGetComponent<CanvasScaler>()) {
        TakeOverScaler(plain->Mode() == CanvasScaler::ScaleMode::ConstantPhysicalSize, float(plain->ScaleFactor()),
                       plain->GetComponent<Platform::Canvas>());
    }

    // A 1600 x 1200 screen at 200 DPI measures 10 inches with a ratio of 1.333, and so is a
    // tablet.
    values.isTablet = std::hypot(screen.width(), screen.height()) / dpi >= SMALLEST_TABLET_INCHES
                      && values.aspectRatioCurrentApp <= WIDEST_TABLET_RATIO;
}

void ScreenValues::UpdateReferenceValues()
{
    Values& values = Stored();
    if (const ScreenValuesSettings* settings = DefaultSettings()) {
        values.dpiReferenceApp = settings->referenceDPI;
        values.reference = {settings->referenceWidth, settings->referenceHeight};
        return;
    }

    Log::Error("No ScreenValuesSettings set! Put a copy of ScreenValuesSettings.json into a module's assets folder.");
    // Without settings the scalers on the instance's object supply the reference; what they do not
    // supply keeps its earlier value.
    if (!values.instance)
        return;
    if (const auto* scaler = values.instance->GetComponent<CanvasUIScaler>())
        values.dpiReferenceApp = RoundToInt(scaler->BaseDpi());
    if (const auto* plain = values.instance->GetComponent<CanvasScaler>()) {
        const QSizeF resolution = plain->ReferenceResolution();
        values.reference = {RoundToInt(resolution.width()), RoundToInt(resolution.height())};
    }
}

void ScreenValues::FitReferenceToScreen(QSize screen)
{
    Values& values = Stored();
    QSize& reference = values.reference;
    // The product is negative only when one is wide and the other tall, so a square never causes a
    // turn. The 64 bits keep it from overflowing.
    if (qint64(screen.width() - screen.height()) * (reference.width() - reference.height()) < 0)
        reference.transpose();

    values.current = reference;
    values.aspectRatioReferenceApp = AspectRatio(reference);
    const float ratio = values.aspectRatioCurrentApp = AspectRatio(screen);
    if (ratio != values.aspectRatioReferenceApp) {
        // The shorter side is kept and the other follows the screen: 1920 x 1080 on a screen with
        // a ratio of 2.222 becomes 2400 x 1080.
        if (ratio >= 1)
            values.current.setWidth(RoundToInt(ratio * float(reference.height())));
        else
            values.current.setHeight(CellsIn(reference.width(), ratio));
    }

    // Reference units per screen pixel along the reference's shorter side: 1080 on 1440 pixels
    // gives 0.75.
    values.screenScaleFactor = reference.width() < reference.height()
                                   ? float(reference.width()) / float(screen.width())
                                   : float(reference.height()) / float(screen.height());
}

void ScreenValues::TakeOverScaler(bool isDPIScaled, float scaleFactor, Platform::Canvas* canvas)
{
    Values& values = Stored();
    // Comes first because ValidateDPIScaleFactor() reads it.
    values.isDPIScaledUI = isDPIScaled;
    ValidateDPIScaleFactor(scaleFactor);
    values.canvasScaleFactor = scaleFactor;
    values.canvas = canvas;
}

void ScreenValues::ValidateDPIScaleFactor(float dpiScaleFactor)
{
    if (!Stored().isDPIScaledUI)
        Log::Warning("Warning: Validation not executed because app is not working with dpi scaled UI.");
    else if (std::exchange(Stored().dpiScaleFactor, dpiScaleFactor) != dpiScaleFactor)
        Log::Warning("Warning: Scale factors are different, so there could be an issue with the execution order.");
}

float ScreenValues::KnownDPI()
{
    const auto reference = float(DpiReferenceApp());
    const float dpi = DPI();
    // Initialize() divides by this, so an unknown DPI is replaced by the reference app's.
    return dpi > 0 ? dpi : reference;
}

} // namespace VONK::Library::UI
