/*
 * Works out a scale and a number of pixels per unit by the chosen mode, and hands both to
 * ApplyScaleSettings(), which writes to the canvas and signals only what differs from the last
 * call. This makes Handle() cheap to repeat: it runs on waking, on each update, when the object's
 * size changes and after the setters. A scaler that copies another also listens to that one's
 * signal.
 */
#include "widgets/metrics/CanvasUIScaler.h"

#include "platform/Log.h"
#include "platform/device/Device.h"
#include "widgets/metrics/ScreenValues.h"

using namespace Platform;

namespace VONK::Library::UI {

namespace {

constexpr int FINEST_SNAP_LEVEL = 16;
// Bounds the loop in Snap() for huge scales: at 8 steps per unit the result stops at 125.
constexpr int MOST_SNAP_STEPS = 1000;

// Rounds up to a step, unless the scale lies less than a quarter of a step above one. Never down to nothing.
float Snap(float scale, int stepsPerUnit)
{
    const float step = 1.0f / float(stepsPerUnit);
    float upper = step;
    for (int steps = 1; upper < scale && steps < MOST_SNAP_STEPS; ++steps)
        upper += step;
    // With 8 steps per unit, 1.02 lies between 1 and 1.125 and goes down to 1, while 1.05 goes up
    // to 1.125. A scale that is already on a step ends the loop as the upper value and is kept.
    const float lower = upper - step;
    return lower > 0 && 1.5f * std::abs(lower - scale) < 0.5f * std::abs(upper - scale) ? lower : upper;
}

} // namespace

CanvasUIScaler* CanvasUIScaler::GetRootScaler(const SceneObject* object)
{
    CanvasUIScaler* outermost = nullptr;
    for (; object; object = object->Parent()) {
        // Each canvas further up replaces the result, even with null: if the outermost canvas has
        // no scaler, one on an inner canvas is not returned.
        if (object->GetComponent<Platform::Canvas>())
            outermost = object->GetComponent<CanvasUIScaler>();
    }
    return outermost;
}

void CanvasUIScaler::Handle()
{
    if (!IsEnabled())
        return;
    switch (_scalerMode) {
    case ScalerMode::ConstantPhysicalSize:
        ApplyScaleSettings(PhysicalScale(), _referencePixelsPerUnit, true);
        break;
    case ScalerMode::CopyOtherScaler:
        CopyTargetScaler();
        break;
    case ScalerMode::DontChangeScale:
        // Feeds the canvas its own values, so that changes made by others are recorded and
        // signalled but nothing is written back.
        ApplyScaleSettings(float(Canvas()->ScaleFactor()), float(Canvas()->ReferencePixelsPerUnit()), false);
        break;
    }
}

void CanvasUIScaler::SetScaleSnapLevel(int level)
{
    if (level != _scaleSnapLevel)
        SetAndHandle(_scaleSnapLevel, std::clamp(level, 0, FINEST_SNAP_LEVEL));
}

int CanvasUIScaler::ScreenWidth() const
{
    return Device::Current().ScreenSize().width();
}

int CanvasUIScaler::ScreenHeight() const
{
    return Device::Current().ScreenSize().height();
}

float CanvasUIScaler::Dpi() const
{
    const float dpi = ScreenValues::DPI();
    // Zero stands for an unknown DPI. Other code divides by this result, so the fallback must not
    // be zero.
    return dpi != 0 ? dpi : _fallbackDpi;
}

float CanvasUIScaler::ScreenSizeDigonal() const
{
    return float(std::hypot(ScreenWidth(), ScreenHeight())) / Dpi();
}

void CanvasUIScaler::Awake()
{
    Handle();
    connect(Object(), &QQuickItem::widthChanged, this, &CanvasUIScaler::Handle);
    connect(Object(), &QQuickItem::heightChanged, this, &CanvasUIScaler::Handle);
}

void CanvasUIScaler::OnEnable()
{
    // Connects only if the mode and the target are set by now. A target set later is still
    // followed, through Update().
    if (IsScalerModeCopyOtherScaler() && _targetScaler)
        _targetConnection = connect(_targetScaler, &CanvasUIScaler::onCanvasAreaChanged, this, &CanvasUIScaler::Handle);
}

float CanvasUIScaler::PhysicalScale() const
{
    if (Canvas()->IsWorldSpace())
        return _dynamicPixelsPerUnit;
    const float scale = Dpi() / _baseDpi * _scaleModifier;
    // A DPI of 320 over a base of 160 gives 2 before snapping. With that base, a DPI of 3.2 or
    // less is not snapped.
    return _scaleSnapLevel >= 1 && scale > 0 && Dpi() > _baseDpi / 50 ? Snap(scale, _scaleSnapLevel) : scale;
}

void CanvasUIScaler::CopyTargetScaler()
{
    if (!_targetScaler)
        return;
    const Platform::Canvas* target = _targetScaler->Canvas();
    if (target->IsWorldSpace() != Canvas()->IsWorldSpace()) {
        Log::Warning("The Canvas belonging to the CanvasUIScaler reference has a different render mode to this one, "
                     "skipping scaling");
        return;
    }
    ApplyScaleSettings(float(target->ScaleFactor()), float(target->ReferencePixelsPerUnit()), true);
}

void CanvasUIScaler::ApplyScaleSettings(float scale, float pixelsPerUnit, bool applyToCanvas)
{
    Platform::Canvas* canvas = Canvas();
    const QSizeF pixels = canvas->PixelSize();
    const Orientation orientation = pixels.width() > pixels.height() ? Orientation::Horizontal : Orientation::Vertical;

    // All is recorded first: scaling the canvas resizes its object, which comes back here.
    const bool turned = std::exchange(_orientation, orientation) != orientation;
    // The previous values start at 0, so the first scale other than 0 counts as a change and
    // reaches the canvas.
    const bool rescaled = std::exchange(_prevScaleFactor, scale) != scale;
    const bool pixelsChanged = std::exchange(_prevReferencePixelsPerUnit, pixelsPerUnit) != pixelsPerUnit;
    if (rescaled)
        _scaleFactor = canvas->IsWorldSpace() ? 1 : scale;

    if (applyToCanvas && pixelsChanged)
        canvas->SetReferencePixelsPerUnit(pixelsPerUnit);
    if (applyToCanvas && rescaled)
        canvas->SetScaleFactor(scale);
    // Sent last, so that listeners, such as scalers that copy this one, find the canvas already
    // changed.
    if (rescaled || pixelsChanged || turned)
        emit onCanvasAreaChanged(rescaled || pixelsChanged, turned);
}

} // namespace VONK::Library::UI
