#include "platform/vision/recognition/DecodedPictures.h"
#include "platform/vision/matching/Pictures.h"
#include "support/PrintedPages.h"

#include <QBuffer>
#include <QImageReader>

#include <opencv2/core.hpp>

#include <gmock/gmock.h>

using namespace Testing;
using namespace Vision;

namespace {

QByteArray Compressed(const QImage& picture, QImage::Format format = QImage::Format_Grayscale8)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertedTo(format).save(&buffer, "JPEG");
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

// Pages seen small are laid in tiles cut from their pictures at half their size, search after search.
TEST(DecodedPictures, KeepAPictureResizedWithItWithinTheBudget)
{
    const QByteArray first = Compressed(PrintedPage(1).copy(0, 0, 401, 333)), second = Compressed(PrintedPage(2));
    DecodedPictures pictures(1 << 30);
    const cv::Mat decoded = pictures.Grey(first);
    const cv::Mat half = pictures.Grey(first, 0.5);
    EXPECT_TRUE(SamePixels(half, Resized(decoded, 0.5)));
    EXPECT_EQ(pictures.Grey(first, 0.5).data, half.data);
    EXPECT_EQ(pictures.Bytes(), decoded.total() + half.total());

    // It goes with the picture.
    DecodedPictures tight(decoded.total() + half.total());
    tight.Grey(first, 0.5);
    tight.Grey(second);
    EXPECT_EQ(tight.Bytes(), tight.Grey(second).total());
    EXPECT_TRUE(pictures.Grey("not a picture", 0.5).empty());
}

// A page that shares chance matches with much of what the camera sees is checked again and again, between pages that
// come up once each; those must not push it out.
TEST(DecodedPictures, KeepAPictureWantedAgainPastAsManyWantedOnceAsFillTheBudget)
{
    std::vector<QByteArray> pages;
    for (int page = 1; page <= 6; ++page)
        pages.push_back(Compressed(PrintedPage(page)));
    const cv::Mat first = DecodedPictures(1).Grey(pages[0]);
    DecodedPictures pictures(4 * first.total());

    const cv::Mat often = pictures.Grey(pages[0]);
    pictures.Grey(pages[0]);
    const cv::Mat once = pictures.Grey(pages[1]);
    for (size_t page = 2; page < pages.size(); ++page)
        pictures.Grey(pages[page]);
    EXPECT_EQ(pictures.Grey(pages[0]).data, often.data);
    // Those wanted once pass through the rest of the budget.
    EXPECT_NE(pictures.Grey(pages[1]).data, once.data);
    EXPECT_LE(pictures.Bytes(), 4 * first.total());

    // A check that lays a page at half its size as well wants its picture no more often.
    DecodedPictures halved(4 * first.total());
    const cv::Mat alsoHalved = halved.Grey(pages[0]);
    halved.Grey(pages[0], 0.5);
    for (size_t page = 1; page < pages.size(); ++page)
        halved.Grey(pages[page]);
    EXPECT_NE(halved.Grey(pages[0]).data, alsoHalved.data);
}

// Decoded in place, the picture must come out as the image reader makes it; one in colour is turned grey.
TEST(DecodedPictures, DecodeToTheGreyOfThePicture)
{
    for (const QImage::Format format : {QImage::Format_Grayscale8, QImage::Format_RGB32}) {
        const QByteArray bytes = Compressed(PrintedPage(4).copy(0, 0, 333, 401), format);
        DecodedPictures pictures(1 << 20);
        const cv::Mat decoded = pictures.Grey(bytes);
        EXPECT_TRUE(SamePixels(decoded, ToGrey(QImage::fromData(bytes, "JPEG")))) << format;
        EXPECT_EQ(decoded.type(), CV_8UC1);
    }
}

// A damaged header may claim a picture far larger than its bytes hold. The image reader refuses to make room for more
// than its limit; decoding such a header into a matrix of that size anyway would take hundreds of megabytes and keep
// them in the cache.
TEST(DecodedPictures, RefusesAPictureLargerThanTheReaderWouldMakeRoomFor)
{
    QByteArray bytes = Compressed(PrintedPage(4).copy(0, 0, 64, 64));
    const qsizetype header = bytes.indexOf("\xff\xc0");
    ASSERT_GT(header, 0);
    const int side = int(std::sqrt(QImageReader::allocationLimit() * 2.0) * 1024);
    for (const qsizetype at : {header + 5, header + 7})
        bytes[at] = char(side >> 8), bytes[at + 1] = char(side & 0xff);

    DecodedPictures pictures(1 << 20);
    EXPECT_TRUE(pictures.Grey(bytes).empty());
    EXPECT_EQ(pictures.Bytes(), 0u);
}

} // namespace
