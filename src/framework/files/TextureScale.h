#pragma once

#include <QImage>

/// Resizes textures. All of these throw std::invalid_argument for an empty texture or size.
namespace VONK::Library::Utils::TextureScale {

QImage PointRT(const QImage& texture, int width, int height);
QImage BilinearRT(const QImage& texture, int width, int height);

// In place, with the rows spread over all processors. Source and result take 16 bytes a pixel meanwhile.
[[deprecated("Point() is obsolete, it can cause memory issues with large textures. Use PointRT() instead")]] void
Point(QImage& texture, int newWidth, int newHeight);
[[deprecated("Bilinear() is obsolete, it can cause memory issues with large textures. Use BilinearRT() instead")]] void
Bilinear(QImage& texture, int newWidth, int newHeight);

} // namespace VONK::Library::Utils::TextureScale
