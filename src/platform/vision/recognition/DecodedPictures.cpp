#include "platform/vision/recognition/DecodedPictures.h"

#include "platform/vision/matching/Pictures.h"

#include <QImage>

#include <algorithm>

namespace Vision {

namespace {

size_t BytesOf(const cv::Mat& grey)
{
    return grey.total() * grey.elemSize();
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

    const QImage picture = QImage::fromData(compressed, "JPEG");
    if (picture.isNull())
        return {};
    const Decoded& decoded = _pictures.emplace_front(compressed, ToGrey(picture));
    _bytes += BytesOf(decoded.grey);
    while (_bytes > _budget && _pictures.size() > 1) {
        _bytes -= BytesOf(_pictures.back().grey);
        _pictures.pop_back();
    }
    return decoded.grey;
}

} // namespace Vision
