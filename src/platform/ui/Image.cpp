/*
 * Draws a sprite or a plain colour through one scene graph image node. A change of sprite, colour
 * or solid marks the pixels stale, and the next updatePaintNode builds a new node and texture; a
 * change of size only sets new rectangles on the existing node. Tinting is done on the CPU, before
 * the image becomes a texture.
 */
#include "platform/ui/Image.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Platform {

namespace {

QRectF Centered(QSizeF size, QSizeF within)
{
    return {QPointF(within.width() - size.width(), within.height() - size.height()) / 2, size};
}

QImage Tinted(const QImage& source, const QColor& color)
{
    // This format has 32 bits a pixel and alpha not multiplied in, so each channel can be scaled
    // by itself. Writing through scanLine detaches the copy and leaves the source alone.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb tint = color.rgba();
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            // Channels multiply as fractions of 255, rounded down: 200 tinted by 128 gives 100.
            pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                          qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel) * qAlpha(tint) / 255);
        }
    }
    return image;
}

} // namespace

Image::Image(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag Qt Quick does not call updatePaintNode.
    setFlag(ItemHasContents);
}

void Image::SetSprite(const Sprite& sprite)
{
    if (std::exchange(_sprite, sprite) == sprite)
        return;
    Repaint();
    emit spriteChanged();
}

void Image::SetColor(const QColor& color)
{
    if (std::exchange(_color, color) == color)
        return;
    Repaint();
    emit colorChanged();
}

void Image::SetSolid(bool solid)
{
    _solid = solid;
    Repaint();
}

QSGNode* Image::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // Takes over the old node, so that returning null below also deletes it.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(old));
    if (size().isEmpty() || (_sprite.IsNull() && !_solid))
        return nullptr;

    // The exchange stands first so that the flag is cleared even when there is no node; otherwise
    // the next call would build everything again.
    if (std::exchange(_pixelsChanged, false) || !node) {
        node.reset(window()->createImageNode());
        // The texture goes with its node, so replacing the node also frees the old texture.
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(Pixels(), QQuickWindow::TextureHasMipmaps));
        node->setFiltering(QSGTexture::Linear);
        node->setMipmapFiltering(QSGTexture::Linear);
    }

    const QSizeF source = node->texture()->textureSize();
    // The plain colour is a single pixel, which Fit would show as a square in the middle.
    const FillMode mode = _sprite.IsNull() ? FillMode::Stretch : _fillMode;
    // Fit shrinks the target, Crop the part of the source. A 200x100 sprite in a 100x100 item is
    // drawn 100x50 at y 25 with Fit, and shows its middle 100x100 from x 50 with Crop.
    node->setRect(Centered(mode == FillMode::Fit ? source.scaled(size(), Qt::KeepAspectRatio) : size(), size()));
    node->setSourceRect(Centered(mode == FillMode::Crop ? size().scaled(source, Qt::KeepAspectRatio) : source, source));
    return node.release();
}

void Image::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void Image::Repaint()
{
    _pixelsChanged = true;
    update();
}

QImage Image::Pixels() const
{
    if (!_sprite.IsNull())
        return _color == Qt::white ? _sprite.texture : Tinted(_sprite.texture, _color);
    QImage plain(1, 1, QImage::Format_ARGB32);
    plain.fill(_color);
    return plain;
}

} // namespace Platform
