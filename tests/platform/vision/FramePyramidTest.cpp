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
