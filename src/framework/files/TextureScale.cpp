/*
 * Resizes images in two ways. The RT functions return a new image scaled by Qt, while the other
 * two replace the caller's image. These convert it to float colours, split the rows of the result
 * among threads, wait for them all, and convert back to the original format. The threads share the
 * source for reading and write to separate rows, so they need no lock.
 */
#include "framework/files/TextureScale.h"

#include <QThread>
#include <QVector4D>
#include <future>

namespace VONK::Library::Utils::TextureScale {

namespace {

// A pixel is four floats, just like a QVector4D, which is what allows the casts of the pixel data
// below.
constexpr QImage::Format FLOAT_COLORS = QImage::Format_RGBA32FPx4;

/// The rows of the result from `start` up to, but not including, `end`.
struct ThreadData {
    const QImage& source;
    QVector4D* newColors;
    QSize newSize;
    int start;
    int end;

    QVector4D SourceAt(qint64 x, qint64 y) const
    {
        // The limits matter for the bilinear filter, which asks for one row and column further: in
        // a source one pixel wide, column 1 becomes column 0.
        const auto* row = reinterpret_cast<const QVector4D*>(source.constScanLine(qMin(int(y), source.height() - 1)));
        return row[qMin(int(x), source.width() - 1)];
    }
};

QVector4D Blend(QVector4D first, QVector4D second, float weight)
{
    return first + (second - first) * weight;
}

void PointScale(const ThreadData& slice)
{
    const auto [width, height] = std::pair(slice.newSize.width(), slice.newSize.height());
    for (qint64 y = slice.start; y < slice.end; ++y) {
        // Going from 4 rows to 8, row 5 reads 5 * 4 / 8 = 2. The 64-bit y keeps the product from
        // overflowing for large images.
        const qint64 sourceY = y * slice.source.height() / height;
        for (qint64 x = 0; x < width; ++x)
            slice.newColors[y * width + x] = slice.SourceAt(x * slice.source.width() / width, sourceY);
    }
}

void BilinearScale(const ThreadData& slice)
{
    const int width = slice.newSize.width();
    // From 3 columns to 4 the ratio is 2 / 4 = 0.5, so column 3 lies at 1.5 and mixes source
    // columns 1 and 2 equally.
    const float ratioX = float(slice.source.width() - 1) / float(width);
    const float ratioY = float(slice.source.height() - 1) / float(slice.newSize.height());
    for (qint64 y = slice.start; y < slice.end; ++y) {
        const int top = int(y * ratioY);
        for (int x = 0; x < width; ++x) {
            const int left = int(x * ratioX);
            const auto inRow = [&](int row) {
                return Blend(slice.SourceAt(left, row), slice.SourceAt(left + 1, row), x * ratioX - left);
            };
            slice.newColors[y * width + x] = Blend(inRow(top), inRow(top + 1), y * ratioY - top);
        }
    }
}

void ExpectPixels(const QImage& texture, QSize size)
{
    if (texture.isNull() || size.isEmpty())
        throw std::invalid_argument("A texture cannot be scaled from or to nothing.");
}

void ScaleInPlace(QImage& texture, QSize size, void (*scaleSlice)(const ThreadData&))
{
    // This also guarantees a height of at least 1, without which the number of slices could be 0
    // and the division below would fail.
    ExpectPixels(texture, size);
    const QImage source = texture.convertToFormat(FLOAT_COLORS);
    QImage result(size, FLOAT_COLORS);
    if (source.isNull() || result.isNull())
        throw std::bad_alloc();
    // The pointer is fetched once, before any thread starts, because bits() may detach the image.
    // At 16 bytes a pixel the rows have no padding, so y * width + x finds a pixel.
    auto* newColors = reinterpret_cast<QVector4D*>(result.bits());

    const int slices = std::min(QThread::idealThreadCount(), size.height());
    const int rows = size.height() / slices;
    // Declared after the images, the futures are destroyed before them. Those of std::async wait
    // for their thread, so no worker outlives the pixels if something throws.
    std::vector<std::future<void>> workers;
    for (int i = 0; i < slices - 1; ++i) {
        const ThreadData slice{source, newColors, size, i * rows, (i + 1) * rows};
        workers.push_back(std::async(std::launch::async, scaleSlice, slice));
    }
    // The calling thread takes the last slice and the remainder: 10 rows in 4 slices give 0-2, 2-4
    // and 4-6 to workers and 6-10 to this one.
    scaleSlice({source, newColors, size, (slices - 1) * rows, size.height()});
    // get() also rethrows what a worker threw, so the caller's image is replaced only after every
    // slice has succeeded.
    for (auto& worker : workers)
        worker.get();

    texture = result.convertToFormat(texture.format());
}

QImage Scaled(const QImage& texture, QSize size, Qt::TransformationMode filter)
{
    ExpectPixels(texture, size);
    return texture.scaled(size, Qt::IgnoreAspectRatio, filter);
}

} // namespace

QImage PointRT(const QImage& texture, int width, int height)
{
    return Scaled(texture, {width, height}, Qt::FastTransformation);
}

QImage BilinearRT(const QImage& texture, int width, int height)
{
    return Scaled(texture, {width, height}, Qt::SmoothTransformation);
}

void Point(QImage& texture, int newWidth, int newHeight)
{
    ScaleInPlace(texture, {newWidth, newHeight}, PointScale);
}

void Bilinear(QImage& texture, int newWidth, int newHeight)
{
    ScaleInPlace(texture, {newWidth, newHeight}, BilinearScale);
}

} // namespace VONK::Library::Utils::TextureScale
