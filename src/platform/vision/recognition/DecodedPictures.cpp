#include "platform/vision/recognition/DecodedPictures.h"

#include "platform/vision/matching/Pictures.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace Vision {

namespace {

/// Of the budget, what the pictures wanted again may take. The rest is room for the pictures that come up once.
constexpr double SHARE_OF_WANTED_AGAIN = 0.75;

size_t BytesIn(const cv::Mat& picture)
{
    return picture.total() * picture.elemSize();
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

cv::Mat DecodedPictures::Grey(const QByteArray& compressed, double scale)
{
    // A check that lays the page at another size too wants the picture no more often.
    Decoded* decoded = Find(compressed, scale == 1);
    if (!decoded)
        return {};
    if (scale == 1)
        return decoded->grey;
    const auto known = std::ranges::find(decoded->resized, scale, &std::pair<double, cv::Mat>::first);
    if (known != decoded->resized.end())
        return known->second;
    const cv::Mat resized = decoded->resized.emplace_back(scale, Resized(decoded->grey, scale)).second;
    KeepWithinBudget(*decoded);
    return resized;
}

auto DecodedPictures::Find(const QByteArray& compressed, bool wantedAgain) -> Decoded*
{
    const auto isIt = [&](const Decoded& decoded) {
        return decoded.compressed.isSharedWith(compressed) || decoded.compressed == compressed;
    };
    if (const auto known = std::ranges::find_if(_wantedAgain, isIt); known != _wantedAgain.end()) {
        _wantedAgain.splice(_wantedAgain.begin(), _wantedAgain, known);
        return &*known;
    }
    if (const auto known = std::ranges::find_if(_wantedOnce, isIt); known != _wantedOnce.end()) {
        if (!wantedAgain) {
            _wantedOnce.splice(_wantedOnce.begin(), _wantedOnce, known);
            return &*known;
        }
        _wantedAgain.splice(_wantedAgain.begin(), _wantedOnce, known);
        // The least recently wanted of them have a second chance among those wanted once.
        while (BytesOf(_wantedAgain) > _budget * SHARE_OF_WANTED_AGAIN && _wantedAgain.size() > 1)
            _wantedOnce.splice(_wantedOnce.begin(), _wantedAgain, std::prev(_wantedAgain.end()));
        KeepWithinBudget(*known);
        return &*known;
    }

    cv::Mat grey = Decode(compressed);
    if (grey.empty())
        return nullptr;
    Decoded& decoded = _wantedOnce.emplace_front(compressed, std::move(grey));
    KeepWithinBudget(decoded);
    return &decoded;
}

void DecodedPictures::KeepWithinBudget(const Decoded& wanted)
{
    while (Bytes() > _budget) {
        if (!_wantedOnce.empty() && &_wantedOnce.back() != &wanted)
            _wantedOnce.pop_back();
        else if (!_wantedAgain.empty() && &_wantedAgain.back() != &wanted)
            _wantedAgain.pop_back();
        else
            return;
    }
}

size_t DecodedPictures::Decoded::Bytes() const
{
    size_t bytes = BytesIn(grey);
    for (const auto& [scale, picture] : resized)
        bytes += BytesIn(picture);
    return bytes;
}

size_t DecodedPictures::BytesOf(const Pictures& pictures)
{
    size_t bytes = 0;
    for (const Decoded& decoded : pictures)
        bytes += decoded.Bytes();
    return bytes;
}

} // namespace Vision
