#include "platform/vision/camera/VideoFrames.h"

#include <QScopeGuard>

namespace Vision {

namespace {

/// Every `step`th byte of the first plane, from `first` on.
QImage Luma(const QVideoFrame& frame, int first, int step)
{
    QImage grey(frame.size(), QImage::Format_Grayscale8);
    for (int y = 0, width = grey.width(); y < grey.height(); ++y) {
        const uchar* from = frame.bits(0) + y * frame.bytesPerLine(0) + first;
        uchar* to = grey.scanLine(y);
        for (int x = 0; x < width; ++x)
            to[x] = from[x * step];
    }
    return grey;
}

} // namespace

QVideoFrame ToVideoFrame(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QImage pixels = picture.convertedTo(QImage::Format_RGB32);
    QVideoFrame frame(QVideoFrameFormat(pixels.size(), QVideoFrameFormat::pixelFormatFromImageFormat(pixels.format())));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int y = 0; y < pixels.height(); ++y)
        std::copy_n(pixels.constScanLine(y), pixels.width() * 4, frame.bits(0) + y * frame.bytesPerLine(0));
    frame.unmap();
    return frame;
}

QImage Colours(QVideoFrame frame)
{
    if (!frame.map(QVideoFrame::ReadOnly))
        return {};
    const auto unmap = qScopeGuard([&] { frame.unmap(); });

    if (frame.pixelFormat() == QVideoFrameFormat::Format_Jpeg)
        return QImage::fromData(frame.bits(0), frame.mappedBytes(0));

    // QVideoFrame::toImage goes through the graphics card, so it is the last resort.
    const QImage::Format format = QVideoFrameFormat::imageFormatFromPixelFormat(frame.pixelFormat());
    if (format == QImage::Format_Invalid)
        return frame.toImage();
    return QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), format).copy();
}

QImage Brightness(QVideoFrame frame)
{
    if (!frame.map(QVideoFrame::ReadOnly))
        return {};
    const auto unmap = qScopeGuard([&] { frame.unmap(); });

    using Format = QVideoFrameFormat;
    switch (frame.pixelFormat()) {
    case Format::Format_Y8:
    case Format::Format_YUV420P:
    case Format::Format_YUV422P:
    case Format::Format_YV12:
    case Format::Format_NV12:
    case Format::Format_NV21:
        return Luma(frame, 0, 1);
    case Format::Format_YUYV:
        return Luma(frame, 0, 2);
    case Format::Format_UYVY:
        return Luma(frame, 1, 2);
    default:
        return Colours(frame);
    }
}

} // namespace Vision
