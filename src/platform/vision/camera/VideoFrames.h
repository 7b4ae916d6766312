#pragma once

#include <QImage>
#include <QVideoFrame>

namespace Vision {

QVideoFrame ToVideoFrame(const QImage& picture);

QImage Colours(QVideoFrame frame);

/// In grey where that is quicker to get than colour.
QImage Brightness(QVideoFrame frame);

} // namespace Vision
