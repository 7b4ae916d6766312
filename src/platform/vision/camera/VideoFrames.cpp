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

/// Where one component of a pixel lies: in which plane, at which byte of the row and how many bytes apart, and in rows
/// and columns shrunk by how many halvings.
struct Component {
    int plane, first, step, across, down;
};

/// One component of a mapped frame's pixels.
class Samples {
public:
    Samples(const QVideoFrame& frame, const Component& component)
        : _start(frame.bits(component.plane) + component.first), _stride(frame.bytesPerLine(component.plane)),
          _component(component)
    {}

    uchar At(int x, int y) const
    {
        return _start[(y >> _component.down) * _stride + (x >> _component.across) * _component.step];
    }

private:
    const uchar* _start;
    int _stride;
    Component _component;
};

std::optional<std::array<Component, 3>> LayoutOf(QVideoFrameFormat::PixelFormat format)
{
    using Format = QVideoFrameFormat;
    switch (format) {
    case Format::Format_YUV420P:
        return {{{{0, 0, 1, 0, 0}, {1, 0, 1, 1, 1}, {2, 0, 1, 1, 1}}}};
    case Format::Format_YV12:
        return {{{{0, 0, 1, 0, 0}, {2, 0, 1, 1, 1}, {1, 0, 1, 1, 1}}}};
    case Format::Format_YUV422P:
        return {{{{0, 0, 1, 0, 0}, {1, 0, 1, 1, 0}, {2, 0, 1, 1, 0}}}};
    case Format::Format_NV12:
        return {{{{0, 0, 1, 0, 0}, {1, 0, 2, 1, 1}, {1, 1, 2, 1, 1}}}};
    case Format::Format_NV21:
        return {{{{0, 0, 1, 0, 0}, {1, 1, 2, 1, 1}, {1, 0, 2, 1, 1}}}};
    case Format::Format_YUYV:
        return {{{{0, 0, 2, 0, 0}, {0, 1, 4, 1, 0}, {0, 3, 4, 1, 0}}}};
    case Format::Format_UYVY:
        return {{{{0, 1, 2, 0, 0}, {0, 0, 4, 1, 0}, {0, 2, 4, 1, 0}}}};
    default:
        return {};
    }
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

namespace Vision {

QImage Thumbnail(QVideoFrame frame)
{
    const auto layout = LayoutOf(frame.pixelFormat());
    if (!layout || !frame.map(QVideoFrame::ReadOnly))
        return {};
    const auto unmap = qScopeGuard([&] { frame.unmap(); });

    constexpr int shrink = 4;
    QImage thumbnail(frame.size() / shrink, QImage::Format_RGB32);
    const Samples luma(frame, (*layout)[0]), blue(frame, (*layout)[1]), red(frame, (*layout)[2]);
    for (int y = 0; y < thumbnail.height(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(thumbnail.scanLine(y));
        for (int x = 0; x < thumbnail.width(); ++x) {
            const int atX = x * shrink + shrink / 2, atY = y * shrink + shrink / 2;
            const float brightness = luma.At(atX, atY), u = blue.At(atX, atY) - 128.f, v = red.At(atX, atY) - 128.f;
            const auto level = [](float value) { return std::clamp(int(value + 0.5f), 0, 255); };
            to[x] = qRgb(level(brightness + 1.402f * v), level(brightness - 0.344f * u - 0.714f * v),
                         level(brightness + 1.772f * u));
        }
    }
    return thumbnail;
}

} // namespace Vision
