#include "platform/vision/matching/FramePyramid.h"

#include <opencv2/imgproc.hpp>

#include <gmock/gmock.h>

using namespace Vision;

// Every answer of a search rests on the levels: they must be what the library's blur makes of the picture, and of every
// second pixel of the level before, to the last bit, also where they are blurred into those of a frame before. Noise
// rounds every way; black and white reach the largest sums.
TEST(FramePyramid, LevelsAreBlurredAsTheLibraryBlursThem)
{
    for (const cv::Size size : {cv::Size(1280, 720), {1280, 720}, {720, 1280}, {1283, 717}, {64, 64}, {97, 130}}) {
        cv::Mat1b picture(size);
        cv::randu(picture, 0, 256);
        picture(cv::Rect(0, 0, size.width / 2, size.height / 3)) = 255;
        picture(cv::Rect(size.width / 2, 0, size.width / 4, size.height / 3)) = 0;
        const FramePyramid frame(
            QImage(picture.data, picture.cols, picture.rows, int(picture.step), QImage::Format_Grayscale8));

        cv::Mat1b sharp = frame.grey;
        for (size_t level = 0; level < frame.levels.size(); ++level) {
            SCOPED_TRACE(testing::Message() << size << ", level " << level);
            cv::Mat1b expected;
            cv::GaussianBlur(sharp, expected, {5, 5}, 0);
            ASSERT_EQ(frame.levels[level].size(), expected.size());
            EXPECT_EQ(cv::norm(frame.levels[level], expected, cv::NORM_INF), 0);
            sharp.create((expected.rows + 1) / 2, (expected.cols + 1) / 2);
            for (int y = 0; y < sharp.rows; ++y)
                for (int x = 0; x < sharp.cols; ++x)
                    sharp(y, x) = expected(2 * y, 2 * x);
        }
    }
}

// The levels of a frame that is done with are lent to the next, which spares paging memory in; when the camera turns
// or another one takes over, the frames of the new size must be lent each other's too.
TEST(FramePyramid, LevelsAreMadeInThoseOfAFrameDoneWithAlsoOnceTheCameraTurns)
{
    const auto picture = [](QSize size) {
        QImage grey(size, QImage::Format_Grayscale8);
        grey.fill(128);
        return grey;
    };
    const QSize landscape(1284, 724), portrait(724, 1284);
    {
        const FramePyramid a(picture(landscape)), b(picture(landscape)), c(picture(landscape));
    }
    std::array<const uchar*, 4> lent;
    {
        const FramePyramid done(picture(portrait));
        std::ranges::transform(done.levels, lent.begin(), [](const cv::Mat& level) { return level.data; });
    }
    // Memory given back to the system would go to whatever asks for it next.
    const std::array elsewhere{cv::Mat1b(portrait.height(), portrait.width()),
                               cv::Mat1b(portrait.height() / 2, portrait.width() / 2)};
    const FramePyramid next(picture(portrait));
    for (size_t level = 0; level < lent.size(); ++level)
        EXPECT_EQ(next.levels[level].data, lent[level]) << level;
}
