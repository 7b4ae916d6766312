#pragma once

#include <QImage>
#include <QVideoFrame>

namespace Vision {

QVideoFrame ToVideoFrame(const QImage& picture);

QImage Colours(QVideoFrame frame);

/// In grey where that is quicker to get than colour.
QImage Brightness(QVideoFrame frame);

/// A quarter as wide and as high, in colour, for a frame whose `Brightness` is grey; nothing for the others.
QImage Thumbnail(QVideoFrame frame);

} // namespace Vision
