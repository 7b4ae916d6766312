#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Sets the scale factor of the Canvas on its object.
class CanvasScaler : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScaleMode scaleMode MEMBER _scaleMode)
    /// The factor of ConstantPixelSize.
    Q_PROPERTY(qreal constantScale MEMBER _constantScale)
    Q_PROPERTY(QSizeF referenceResolution READ ReferenceResolution WRITE SetReferenceResolution)
    /// 0 makes the reference resolution's width fit the screen, 1 its height.
    Q_PROPERTY(qreal matchWidthOrHeight READ MatchWidthOrHeight WRITE SetMatchWidthOrHeight)

public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    Q_ENUM(ScaleMode)

    ScaleMode Mode() const { return _scaleMode; }
    qreal ScaleFactor() const;

    QSizeF ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(QSizeF resolution) { _referenceResolution = resolution; }
    qreal MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(qreal match) { _match = match; }

private:
    void OnEnable() override { Update(); }
    void Update() override;

    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    qreal _constantScale = 1;
    QSizeF _referenceResolution{800, 600};
    qreal _match = 0;
};

} // namespace Platform
