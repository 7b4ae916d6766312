/*
 * A Qt Quick item whose setters only record state and request a repaint; the drawing follows
 * later, when the scene graph calls updatePaintNode.
 */
#pragma once

#include "platform/ui/Sprite.h"

#include <QQuickItem>

namespace Platform {

/// Shows a sprite, multiplied by a colour. Without a sprite it shows nothing, or with `solid` the plain colour.
class Image : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Picture)
    Q_PROPERTY(Platform::Sprite sprite READ GetSprite WRITE SetSprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(FillMode fillMode MEMBER _fillMode)
    Q_PROPERTY(bool solid READ IsSolid WRITE SetSolid)

public:
    // Stretch ignores the aspect ratio, Fit shows the whole sprite inside the item, and Crop fills
    // the item and cuts off what sticks out.
    enum class FillMode { Stretch, Fit, Crop };
    Q_ENUM(FillMode)

    explicit Image(QQuickItem* parent = nullptr);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite);
    QColor Color() const { return _color; }
    void SetColor(const QColor& color);
    bool IsSolid() const { return _solid; }
    void SetSolid(bool solid);

signals:
    void spriteChanged();
    void colorChanged();

private:
    // May run on the render thread while the GUI thread waits, which is why it can read and write
    // the members without a lock.
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void Repaint();
    QImage Pixels() const;

    Sprite _sprite;
    QColor _color = Qt::white;
    FillMode _fillMode = FillMode::Fit;
    bool _solid = false;
    // Set by Repaint and cleared by updatePaintNode, which then makes a new texture.
    bool _pixelsChanged = true;
};

} // namespace Platform
