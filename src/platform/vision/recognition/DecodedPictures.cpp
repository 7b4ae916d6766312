#include "platform/vision/recognition/DecodedPictures.h"

#include "platform/vision/matching/Pictures.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace Vision {

namespace {

/// Of the budget, what the pictures wanted again may take. The rest is room for the pictures that come up once.
constexpr double SHARE_OF_WANTED_AGAIN = 0.75;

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
    const auto isIt = [&](const Decoded& decoded) {
        return decoded.compressed.isSharedWith(compressed) || decoded.compressed == compressed;
    };
    if (const auto known = std::ranges::find_if(_wantedAgain, isIt); known != _wantedAgain.end()) {
        _wantedAgain.splice(_wantedAgain.begin(), _wantedAgain, known);
        return known->grey;
    }
    if (const auto known = std::ranges::find_if(_wantedOnce, isIt); known != _wantedOnce.end()) {
        const size_t bytes = BytesOf(known->grey);
        _onceBytes -= bytes, _againBytes += bytes;
        _wantedAgain.splice(_wantedAgain.begin(), _wantedOnce, known);
        // The least recently wanted of them have a second chance among those wanted once.
        while (_againBytes > _budget * SHARE_OF_WANTED_AGAIN && _wantedAgain.size() > 1) {
            const size_t moved = BytesOf(_wantedAgain.back().grey);
            _againBytes -= moved, _onceBytes += moved;
            _wantedOnce.splice(_wantedOnce.begin(), _wantedAgain, std::prev(_wantedAgain.end()));
        }
        KeepWithinBudget(*known);
        return known->grey;
    }

    cv::Mat grey = Decode(compressed);
    if (grey.empty())
        return {};
    _onceBytes += BytesOf(grey);
    const Decoded& decoded = _wantedOnce.emplace_front(compressed, std::move(grey));
    KeepWithinBudget(decoded);
    return decoded.grey;
}

void DecodedPictures::KeepWithinBudget(const Decoded& wanted)
{
    while (Bytes() > _budget) {
        if (!_wantedOnce.empty() && &_wantedOnce.back() != &wanted) {
            _onceBytes -= BytesOf(_wantedOnce.back().grey);
            _wantedOnce.pop_back();
        } else if (!_wantedAgain.empty() && &_wantedAgain.back() != &wanted) {
            _againBytes -= BytesOf(_wantedAgain.back().grey);
            _wantedAgain.pop_back();
        } else {
            return;
        }
    }
}

} // namespace Vision
