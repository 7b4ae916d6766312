#include "platform/vision/camera/VideoFrames.h"

#include <gmock/gmock.h>

using namespace Vision;

namespace {

/// Every byte of every plane, made up.
QVideoFrame Filled(QVideoFrameFormat::PixelFormat format)
{
    QVideoFrame frame(QVideoFrameFormat(QSize(72, 40), format));
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int plane = 0; plane < frame.planeCount(); ++plane)
        for (int i = 0; i < frame.mappedBytes(plane); ++i)
            frame.bits(plane)[i] = uchar(i * 37 + plane * 101 + i / 7);
    frame.unmap();
    return frame;
}

} // namespace

// A thumbnail's pixel is the colour of the frame's pixel nearest the middle of its square, from the brightness and the
// two differences of colour wherever the format keeps them.
TEST(VideoFrames, AThumbnailHoldsTheColourOfEachSquaresMiddle)
{
    struct Layout {
        QVideoFrameFormat::PixelFormat format;
        /// Plane, offset in the row and step across, of the brightness, blue and red; then whether colour rows are
        /// halved.
        int planes[3], offsets[3], steps[3];
        bool halvedRows;
    };
    using Format = QVideoFrameFormat;
    const Layout layouts[] = {{Format::Format_NV12, {0, 1, 1}, {0, 0, 1}, {1, 2, 2}, true},
                              {Format::Format_YUV420P, {0, 1, 2}, {0, 0, 0}, {1, 1, 1}, true},
                              {Format::Format_YUYV, {0, 0, 0}, {0, 1, 3}, {2, 4, 4}, false}};
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.format);
        QVideoFrame frame = Filled(layout.format);
        const QImage thumbnail = Thumbnail(frame);
        ASSERT_EQ(thumbnail.size(), QSize(18, 10));
        ASSERT_TRUE(frame.map(QVideoFrame::ReadOnly));
        for (int y = 0; y < thumbnail.height(); ++y) {
            for (int x = 0; x < thumbnail.width(); ++x) {
                const int atX = 4 * x + 2, atY = 4 * y + 2;
                const auto sample = [&](int component) {
                    const int plane = layout.planes[component], row = component && layout.halvedRows ? atY / 2 : atY;
                    const int column = component ? atX / 2 : atX;
                    return float(frame.bits(plane)[row * frame.bytesPerLine(plane) + layout.offsets[component]
                                                   + column * layout.steps[component]]);
                };
                const float brightness = sample(0), u = sample(1) - 128, v = sample(2) - 128;
                const auto level = [](float value) { return std::clamp(int(value + 0.5f), 0, 255); };
                ASSERT_EQ(thumbnail.pixel(x, y),
                          qRgb(level(brightness + 1.402f * v), level(brightness - 0.344f * u - 0.714f * v),
                               level(brightness + 1.772f * u)))
                    << x << "," << y;
            }
        }
        frame.unmap();
    }
}
