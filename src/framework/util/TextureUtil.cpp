/*
 * Turns encoded bytes or files into images, and images into sprites. LoadSpriteFromPath chains the
 * steps: read, decode, wrap.
 */
#include "framework/util/TextureUtil.h"

#include "platform/storage/Files.h"

using namespace Platform;

namespace VONK::Utils::TextureUtil {

namespace {

QImage Placeholder()
{
    QImage placeholder(8, 8, QImage::Format_RGBA8888);
    placeholder.fill(Qt::lightGray);
    return placeholder;
}

} // namespace

QImage GetTexture2DFromBytes(const QByteArray& bytes, QImage::Format format)
{
    QImage decoded = QImage::fromData(bytes);
    return (decoded.isNull() ? Placeholder() : std::move(decoded)).convertToFormat(format);
}

QImage LoadTexture2DFromPath(const QString& filePath)
{
    const QByteArray bytes = ReadFile(filePath).value_or(QByteArray());
    // Empty bytes must not reach the decoder, which would turn a missing file into the placeholder
    // instead of a null image.
    return bytes.isEmpty() ? QImage() : GetTexture2DFromBytes(bytes);
}

Sprite GetSpriteFromTexture(const QImage& texture)
{
    return GetSpriteFromTexture(texture, texture.width(), texture.height());
}

Sprite GetSpriteFromTexture(const QImage& texture, int width, int height, qreal newPixelsPerUnit)
{
    // Image rows count from the top, so the lowest 30 of 100 rows start at row 70.
    const QRect shown(0, texture.height() - height, width, height);
    // The whole texture is passed on as it is; a real cut costs a copy of the pixels.
    return {.texture = shown == texture.rect() ? texture : texture.copy(shown),
            .name = "TextureAsSprite",
            .pixelsPerUnit = newPixelsPerUnit};
}

Sprite LoadSpriteFromPath(const QString& filePath)
{
    return GetSpriteFromTexture(LoadTexture2DFromPath(filePath));
}

} // namespace VONK::Utils::TextureUtil
