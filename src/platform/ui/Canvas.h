#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Makes its object cover the screen, measured in UI units of `scaleFactor` pixels each. Put it on an object below the
/// scene's root, not on the root itself.
class Canvas : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RenderMode renderMode MEMBER _renderMode)
    Q_PROPERTY(qreal scaleFactor READ ScaleFactor WRITE SetScaleFactor NOTIFY scaleFactorChanged)

public:
    /// A canvas in world space keeps the size and scale that it is given.
    enum class RenderMode { ScreenSpace, WorldSpace };
    Q_ENUM(RenderMode)

    bool IsWorldSpace() const { return _renderMode == RenderMode::WorldSpace; }

    qreal ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(qreal factor);

    qreal ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(qreal pixels) { _referencePixelsPerUnit = pixels; }

    QSizeF PixelSize() const;

signals:
    void scaleFactorChanged();

private:
    void Awake() override;
    void Fit();

    RenderMode _renderMode = RenderMode::ScreenSpace;
    qreal _scaleFactor = 1;
    qreal _referencePixelsPerUnit = 100;
};

} // namespace Platform
