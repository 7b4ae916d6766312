#include "platform/vision/recognition/DecodedPictures.h"

#include "platform/vision/matching/Pictures.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace Vision {

namespace {

size_t BytesOf(const cv::Mat& grey)
{
    return grey.total() * grey.elemSize();
}

/// Pages are learned in grey, and their pictures are decoded straight into the matrix that keeps them. A picture in
/// colour is decoded as usual and turned grey.
cv::Mat Decode(const QByteArray& compressed)
{
    QBuffer buffer;
    buffer.setData(compressed);
    QImageReader reader(&buffer, "JPEG");
    const QSize size = reader.size();
    // A damaged header may claim far more than its bytes hold; the reader would refuse to make room for that itself.
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    if (size.isEmpty() || (limit > 0 && qint64(size.width()) * size.height() > limit))
        return {};
    cv::Mat grey(size.height(), size.width(), CV_8UC1);
    QImage picture(grey.data, grey.cols, grey.rows, qsizetype(grey.step), QImage::Format_Grayscale8);
    if (!reader.read(&picture))
        return {};
    return picture.constBits() == grey.data ? grey : ToGrey(picture);
}

} // namespace

cv::Mat DecodedPictures::Grey(const QByteArray& compressed)
{
    const auto known = std::ranges::find_if(_pictures, [&](const Decoded& decoded) {
        return decoded.compressed.isSharedWith(compressed) || decoded.compressed == compressed;
    });
    if (known != _pictures.end()) {
        _pictures.splice(_pictures.begin(), _pictures, known);
        return known->grey;
    }

    cv::Mat grey = Decode(compressed);
    if (grey.empty())
        return {};
    const Decoded& decoded = _pictures.emplace_front(compressed, std::move(grey));
    _bytes += BytesOf(decoded.grey);
    while (_bytes > _budget && _pictures.size() > 1) {
        _bytes -= BytesOf(_pictures.back().grey);
        _pictures.pop_back();
    }
    return decoded.grey;
}

} // namespace Vision
