#pragma once

#include "platform/ui/Sprite.h"

/// A texture is a QImage, and a null one stands for none. All of this may run on any thread.
namespace VONK::Utils::TextureUtil {

/// Bytes that are no picture give a small grey placeholder.
QImage GetTexture2DFromBytes(const QByteArray& bytes, QImage::Format format = QImage::Format_RGBA8888);
/// Null when the file is missing or empty.
QImage LoadTexture2DFromPath(const QString& filePath);

Platform::Sprite GetSpriteFromTexture(const QImage& texture);
/// Shows that much of the texture, measured from its lower left corner.
Platform::Sprite GetSpriteFromTexture(const QImage& texture, int width, int height, qreal newPixelsPerUnit = 100);
Platform::Sprite LoadSpriteFromPath(const QString& filePath);

} // namespace VONK::Utils::TextureUtil
