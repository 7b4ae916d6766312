/*
 * Converts images to video frames, and reads colour, grey or a small colour picture out of a
 * frame's mapped memory. Brightness copies the luma bytes where it knows their place and otherwise
 * falls back to Colours. Thumbnail asks LayoutOf where each component lies and gathers it row by
 * row through Samples. Mapped memory may be read only until the unmap, so the pixels are copied or
 * decoded before the guard runs.
 */
#include "platform/vision/camera/VideoFrames.h"

#include <QScopeGuard>

#include <span>

namespace Vision {

namespace {

/// Every `step`th byte of the first plane, from `first` on.
QImage Luma(const QVideoFrame& frame, int first, int step)
{
    QImage grey(frame.size(), QImage::Format_Grayscale8);
    for (int y = 0, width = grey.width(); y < grey.height(); ++y) {
        // Rows lie bytesPerLine apart, which padding can make more than the width times the step.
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
    // NV12's third component is {1, 1, 2, 1, 1}: for pixel (6, 4) it is read from plane 1, row 4
    // >> 1 = 2, byte (6 >> 1) * 2 + 1 = 7.
    int plane, first, step, across, down;
};

/// One component of a mapped frame's pixels.
class Samples {
public:
    Samples(const QVideoFrame& frame, const Component& component)
        : _start(frame.bits(component.plane) + component.first), _stride(frame.bytesPerLine(component.plane)),
          _component(component)
    {}

    /// Of row `y`, those at `first`, `first` + `every` and on, less `less`.
    void Gather(int y, int first, int every, float less, std::span<float> to) const
    {
        const uchar* row = _start + (y >> _component.down) * _stride;
        const int across = _component.across, step = _component.step;
        // The shift comes before the step, so that pixels sharing a chroma sample land on the same
        // byte. In YUYV, columns 6 and 7 both find blue at 3 * 4 + 1 = 13.
        for (size_t i = 0; i < to.size(); ++i)
            to[i] = float(row[((first + int(i) * every) >> across) * step]) - less;
    }

private:
    // Points into the mapped frame, which has to stay mapped for as long as this object is used.
    const uchar* _start;
    int _stride;
    Component _component;
};

// Lists luma, blue and red difference in that order, whatever their order in memory: YV12 swaps
// the two chroma planes and NV21 the two byte offsets. A format that is not listed gives an empty
// result.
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
    // Gives every pixel four bytes, which the row copy below counts on.
    const QImage pixels = picture.convertedTo(QImage::Format_RGB32);
    QVideoFrame frame(QVideoFrameFormat(pixels.size(), QVideoFrameFormat::pixelFormatFromImageFormat(pixels.format())));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    // Copied row by row, since the image and the frame may pad their rows differently.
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

    // A JPEG frame holds a compressed file rather than rows of pixels, so it is decoded whole.
    if (frame.pixelFormat() == QVideoFrameFormat::Format_Jpeg)
        return QImage::fromData(frame.bits(0), frame.mappedBytes(0));

    // QVideoFrame::toImage goes through the graphics card, so it is the last resort.
    const QImage::Format format = QVideoFrameFormat::imageFormatFromPixelFormat(frame.pixelFormat());
    if (format == QImage::Format_Invalid)
        return frame.toImage();
    // This QImage constructor only wraps the mapped memory; without copy() the result would point
    // at it after the unmap.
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
        // Colours maps the frame a second time, which Qt allows for reading as long as each map
        // has its own unmap.
        return Colours(frame);
    }
}

} // namespace Vision

namespace Vision {

QImage Thumbnail(QVideoFrame frame)
{
    const auto layout = LayoutOf(frame.pixelFormat());
    // The layout is checked first, so that a format without one is turned away before any mapping.
    if (!layout || !frame.map(QVideoFrame::ReadOnly))
        return {};
    const auto unmap = qScopeGuard([&] { frame.unmap(); });

    constexpr int shrink = 4;
    QImage thumbnail(frame.size() / shrink, QImage::Format_RGB32);
    const Samples luma(frame, (*layout)[0]), blue(frame, (*layout)[1]), red(frame, (*layout)[2]);
    // A row's samples are gathered first, so that the arithmetic runs in vector lanes: it is made every frame.
    const auto width = size_t(thumbnail.width());
    std::vector<float> brightness(width), u(width), v(width);
    for (int y = 0; y < thumbnail.height(); ++y) {
        // Takes a pixel near the middle of each 4x4 block: thumbnail row 10 reads frame row 42.
        const int atY = y * shrink + shrink / 2;
        luma.Gather(atY, shrink / 2, shrink, 0, brightness);
        // Chroma bytes are centred on 128; less that, they are signed and 0 means no colour.
        blue.Gather(atY, shrink / 2, shrink, 128, u);
        red.Gather(atY, shrink / 2, shrink, 128, v);
        auto* to = reinterpret_cast<QRgb*>(thumbnail.scanLine(y));
        // Adding a half before the cast rounds to the nearest level, and the clamp catches
        // overshoot: brightness 250 with v at 100 makes red 390.2, stored as 255.
        const auto level = [](float value) { return uint(std::clamp(int(value + 0.5f), 0, 255)); };
        for (size_t x = 0; x < width; ++x) {
            // With u and v at 0 all three channels equal the brightness, so grey stays grey. The
            // top byte makes the pixel opaque.
            to[x] = 0xff000000u | level(brightness[x] + 1.402f * v[x]) << 16
                    | level(brightness[x] - 0.344f * u[x] - 0.714f * v[x]) << 8 | level(brightness[x] + 1.772f * u[x]);
        }
    }
    return thumbnail;
}

} // namespace Vision
