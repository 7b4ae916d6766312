#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace VONK::Library::UI {

/// Sets the scale factor of the Canvas on its object: from the DPI, so that the UI has the same physical size on every
/// screen, or from another scaler. In the third mode it only reports what others do to the canvas.
class CanvasUIScaler : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScalerMode scalerMode READ GetScalerMode WRITE SetScalerMode)
    Q_PROPERTY(float referencePixelsPerUnit MEMBER _referencePixelsPerUnit)
    Q_PROPERTY(float dynamicPixelsPerUnit MEMBER _dynamicPixelsPerUnit)
    /// The DPI at which the scale is 1.
    Q_PROPERTY(float baseDpi MEMBER _baseDpi)
    Q_PROPERTY(float fallbackDpi MEMBER _fallbackDpi)
    Q_PROPERTY(float scaleModifier MEMBER _scaleModifier)
    /// The scale is a multiple of one over this; 0 leaves it as it is.
    Q_PROPERTY(int scaleSnapLevel MEMBER _scaleSnapLevel)
    Q_PROPERTY(VONK::Library::UI::CanvasUIScaler* targetScaler MEMBER _targetScaler)

public:
    enum class ScalerMode { ConstantPhysicalSize, CopyOtherScaler, DontChangeScale };
    Q_ENUM(ScalerMode)
    enum class Orientation { Vertical, Horizontal };
    Q_ENUM(Orientation)

    /// The scaler on the outermost canvas at or above the object.
    static CanvasUIScaler* GetRootScaler(const Platform::SceneObject* object);

    void Handle();

    ScalerMode GetScalerMode() const { return _scalerMode; }
    void SetScalerMode(ScalerMode mode) { _scalerMode = mode; }
    bool IsScalerModeConstantPhysicalSize() const { return _scalerMode == ScalerMode::ConstantPhysicalSize; }
    bool IsScalerModeCopyOtherScaler() const { return _scalerMode == ScalerMode::CopyOtherScaler; }
    bool IsScalerModeDontChangeScale() const { return _scalerMode == ScalerMode::DontChangeScale; }

    Platform::Canvas* Canvas() const { return Object()->RequireComponent<Platform::Canvas>(); }
    Platform::CanvasScaler* TargetCanvasScaler() const { return GetComponent<Platform::CanvasScaler>(); }
    float ScaleFactor() const { return _scaleFactor; }
    Orientation GetOrientation() const { return _orientation; }

    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels) { SetAndHandle(_referencePixelsPerUnit, pixels); }
    float DynamicPixelsPerUnit() const { return _dynamicPixelsPerUnit; }
    void SetDynamicPixelsPerUnit(float pixels) { SetAndHandle(_dynamicPixelsPerUnit, pixels); }
    float BaseDpi() const { return _baseDpi; }
    void SetBaseDpi(float dpi) { SetAndHandle(_baseDpi, dpi); }
    float FallbackDpi() const { return _fallbackDpi; }
    void SetFallbackDpi(float dpi) { SetAndHandle(_fallbackDpi, dpi); }
    float ScaleModifier() const { return _scaleModifier; }
    void SetScaleModifier(float modifier) { SetAndHandle(_scaleModifier, modifier); }
    CanvasUIScaler* TargetScaler() const { return _targetScaler; }
    void SetTargetScaler(CanvasUIScaler* scaler) { SetAndHandle(_targetScaler, scaler); }
    int ScaleSnapLevel() const { return _scaleSnapLevel; }
    void SetScaleSnapLevel(int level);

    int ScreenWidth() const;
    int ScreenHeight() const;
    float Dpi() const;
    /// In inches.
    float ScreenSizeDigonal() const;

signals:
    /// `scaleChanged` also stands for the pixels per unit.
    void onCanvasAreaChanged(bool scaleChanged, bool orientationChanged);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { disconnect(_targetConnection); }
    void Update() override { Handle(); }

    void SetAndHandle(auto& field, auto value)
    {
        field = value;
        Handle();
    }

    float PhysicalScale() const;
    void CopyTargetScaler();
    void ApplyScaleSettings(float scale, float pixelsPerUnit, bool applyToCanvas);

    ScalerMode _scalerMode = ScalerMode::DontChangeScale;
    float _scaleFactor = 0;
    float _referencePixelsPerUnit = 100;
    float _dynamicPixelsPerUnit = 1;
    float _baseDpi = 160;
    float _fallbackDpi = 160;
    float _scaleModifier = 1;
    int _scaleSnapLevel = 8;
    QPointer<CanvasUIScaler> _targetScaler;
    QMetaObject::Connection _targetConnection;
    Orientation _orientation = Orientation::Vertical;
    float _prevScaleFactor = 0;
    float _prevReferencePixelsPerUnit = 0;
};

} // namespace VONK::Library::UI
