#include "platform/vision/matching/Pictures.h"

#include <QPainter>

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

} // namespace Vision
