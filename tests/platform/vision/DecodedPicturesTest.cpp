#include "platform/vision/recognition/DecodedPictures.h"
#include "support/PrintedPages.h"

#include <QBuffer>

#include <opencv2/core.hpp>

#include <gmock/gmock.h>

using namespace Testing;
using namespace Vision;

namespace {

QByteArray Compressed(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertedTo(QImage::Format_Grayscale8).save(&buffer, "JPEG");
    return bytes;
}

bool SamePixels(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && cv::countNonZero(a != b) == 0;
}

TEST(DecodedPictures, KnowsAPictureByItsBytesAndKeepsOnlyTheLastWithinItsBudget)
{
    const QByteArray first = Compressed(PrintedPage(1)), second = Compressed(PrintedPage(2));
    DecodedPictures pictures(1);

    const cv::Mat decoded = pictures.Grey(first);
    ASSERT_FALSE(decoded.empty());
    // The same bytes, learned again for another book, are the same picture.
    EXPECT_EQ(pictures.Grey(QByteArray(first.constData(), first.size())).data, decoded.data);

    // Bytes that differ are another picture, and the budget leaves room for the last one only.
    const cv::Mat other = pictures.Grey(second);
    EXPECT_FALSE(SamePixels(other, decoded));
    EXPECT_EQ(pictures.Bytes(), other.total());
    const cv::Mat again = pictures.Grey(first);
    EXPECT_NE(again.data, decoded.data);
    EXPECT_TRUE(SamePixels(again, decoded));

    EXPECT_TRUE(pictures.Grey("not a picture").empty());
    EXPECT_TRUE(pictures.Grey({}).empty());
}

} // namespace
