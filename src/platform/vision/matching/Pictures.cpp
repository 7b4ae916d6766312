#include "platform/vision/matching/Pictures.h"

#include <QPainter>

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

namespace Vision {

namespace {

// We spread whole pages and frames over threads; OpenCV's own threads would only compete with those.
const bool singleThreaded = (cv::setNumThreads(0), true);

cv::Mat View(const QImage& picture, int type)
{
    return {picture.height(), picture.width(), type, const_cast<uchar*>(picture.constBits()),
            size_t(picture.bytesPerLine())};
}

QImage OnPaper(const QImage& picture)
{
    QImage paper(picture.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(paper.rect(), picture);
    return paper;
}

} // namespace

cv::Mat ToGrey(const QImage& picture)
{
    if (picture.format() == QImage::Format_Grayscale8)
        return View(picture, CV_8UC1).clone();

    cv::Mat grey;
    // Decoded photographs come in three bytes a pixel; converting them to four first would cost as much again.
    if (picture.format() == QImage::Format_RGB888) {
        cv::cvtColor(View(picture, CV_8UC3), grey, cv::COLOR_RGB2GRAY);
        return grey;
    }

    const QImage colours = picture.hasAlphaChannel() ? OnPaper(picture) : picture.convertedTo(QImage::Format_RGB32);
    cv::cvtColor(View(colours, CV_8UC4), grey, cv::COLOR_BGRA2GRAY);
    return grey;
}

cv::Mat ToColours(const QImage& picture, cv::Size size)
{
    cv::Mat shrunk, colours;
    const auto shrink = [&](const cv::Mat& view) { cv::resize(view, shrunk, size, 0, 0, cv::INTER_AREA); };
    if (picture.format() == QImage::Format_Grayscale8) {
        shrink(View(picture, CV_8UC1));
        cv::cvtColor(shrunk, colours, cv::COLOR_GRAY2BGR);
    } else if (picture.format() == QImage::Format_RGB888) {
        shrink(View(picture, CV_8UC3));
        cv::cvtColor(shrunk, colours, cv::COLOR_RGB2BGR);
    } else {
        const QImage opaque = picture.hasAlphaChannel() ? OnPaper(picture) : picture.convertedTo(QImage::Format_RGB32);
        shrink(View(opaque, CV_8UC4));
        cv::cvtColor(shrunk, colours, cv::COLOR_BGRA2BGR);
    }
    return colours;
}

cv::Mat Resized(const cv::Mat& picture, double factor)
{
    const cv::Size size(std::max(1, cvRound(picture.cols * factor)), std::max(1, cvRound(picture.rows * factor)));
    cv::Mat resized;
    cv::resize(picture, resized, size, 0, 0, factor < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    return resized;
}

// The four neighbours of four pixels come in one vector, to be weighed in vector lanes; stored one by one and loaded
// together, they would wait for the stores to be written. The arithmetic is that of one pixel at a time, so that every
// size and every processor gives the same patch.
template <typename Value, size_t SIDE>
void SampleGreyPatch(const cv::Mat& picture, const cv::Matx23f& toPicture, Value (&patch)[SIDE][SIDE])
{
    constexpr int lanes = cv::v_float32x4::nlanes;
    static_assert(SIDE % lanes == 0);
    const uchar* pixels = picture.ptr<uchar>();
    const int stride = int(picture.step1());
    // Two neighbouring bytes come in one load, the left one in the low byte.
    const auto pair = [&](int at) {
        if constexpr (std::endian::native == std::endian::little) {
            ushort both;
            std::memcpy(&both, pixels + at, sizeof(both));
            return both;
        }
        return ushort(pixels[at] | pixels[at + 1] << 8);
    };
    for (int row = 0; row < int(SIDE); ++row) {
        int offset[SIDE];
        float across[SIDE], down[SIDE];
        PlaceRow(toPicture, row, picture.size(), stride, offset, across, down);
        for (int i = 0; i < int(SIDE); i += lanes) {
            const int* at = offset + i;
            // Upper pairs in the first half, lower ones in the second; the left pixel of each in its low byte.
            const cv::v_uint16x8 pairs(pair(at[0]), pair(at[1]), pair(at[2]), pair(at[3]), pair(at[0] + stride),
                                       pair(at[1] + stride), pair(at[2] + stride), pair(at[3] + stride));
            cv::v_uint32x4 upperLeft, lowerLeft, upperRight, lowerRight;
            cv::v_expand(pairs & cv::v_setall_u16(0xff), upperLeft, lowerLeft);
            cv::v_expand(pairs >> 8, upperRight, lowerRight);
            const auto value = [](const cv::v_uint32x4& pixel) {
                return cv::v_cvt_f32(cv::v_reinterpret_as_s32(pixel));
            };
            const cv::v_float32x4 a = cv::v_load(across + i), d = cv::v_load(down + i);
            const cv::v_float32x4 upper = value(upperLeft) + a * (value(upperRight) - value(upperLeft));
            const cv::v_float32x4 lower = value(lowerLeft) + a * (value(lowerRight) - value(lowerLeft));
            const cv::v_float32x4 sampled = upper + d * (lower - upper);
            if constexpr (std::is_same_v<Value, float>) {
                cv::v_store(&patch[row][i], sampled + cv::v_setall_f32(0.f));
            } else {
                static_assert(std::is_same_v<Value, int16_t>);
                const cv::v_int32x4 rounded = cv::v_trunc(sampled + cv::v_setall_f32(0.5f));
                cv::v_store_low(&patch[row][i], cv::v_pack(rounded, rounded));
            }
        }
    }
}

template void SampleGreyPatch(const cv::Mat&, const cv::Matx23f&, int16_t (&)[32][32]);
template void SampleGreyPatch(const cv::Mat&, const cv::Matx23f&, int16_t (&)[36][36]);
template void SampleGreyPatch(const cv::Mat&, const cv::Matx23f&, int16_t (&)[40][40]);
template void SampleGreyPatch(const cv::Mat&, const cv::Matx23f&, int16_t (&)[52][52]);
template void SampleGreyPatch(const cv::Mat&, const cv::Matx23f&, float (&)[32][32]);

} // namespace Vision
