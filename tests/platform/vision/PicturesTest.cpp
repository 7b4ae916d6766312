#include "platform/vision/matching/Pictures.h"

#include <gmock/gmock.h>

using namespace Vision;

namespace {

/// One pixel at a time, as plainly as it can be written: what the patch must hold, to the last bit.
template <typename Value, size_t SIDE>
void SampleOneByOne(const cv::Mat1b& picture, const cv::Matx23f& toPicture, Value (&patch)[SIDE][SIDE])
{
    const float right = float(picture.cols) - 1.001f, bottom = float(picture.rows) - 1.001f;
    for (int row = 0; row < int(SIDE); ++row) {
        for (int i = 0; i < int(SIDE); ++i) {
            const float x = std::clamp(toPicture(0, 0) * i + toPicture(0, 1) * row + toPicture(0, 2), 0.f, right);
            const float y = std::clamp(toPicture(1, 0) * i + toPicture(1, 1) * row + toPicture(1, 2), 0.f, bottom);
            const int left = int(x), top = int(y);
            const float across = x - float(left), down = y - float(top);
            const float upper = picture(top, left) + across * (picture(top, left + 1) - picture(top, left));
            const float lower = picture(top + 1, left) + across * (picture(top + 1, left + 1) - picture(top + 1, left));
            patch[row][i] = Value(upper + down * (lower - upper) + (std::is_integral_v<Value> ? 0.5f : 0.f));
        }
    }
}

template <typename Value, size_t SIDE>
void ExpectAsOneByOne(const cv::Mat1b& picture, const cv::Matx23f& toPicture)
{
    Value patch[SIDE][SIDE], expected[SIDE][SIDE];
    SamplePatch<uchar>(picture, toPicture, patch);
    SampleOneByOne(picture, toPicture, expected);
    for (size_t y = 0; y < SIDE; ++y)
        for (size_t x = 0; x < SIDE; ++x)
            ASSERT_EQ(patch[y][x], expected[y][x]) << SIDE << " wide, at " << x << "," << y << " of " << toPicture;
}

} // namespace

TEST(Pictures, GreyPatchesAreSampledAsPixelByPixel)
{
    // A part of a larger picture, so that its rows are farther apart than they are wide.
    cv::Mat1b whole(300, 421);
    cv::randu(whole, 0, 256);
    const cv::Mat1b picture = whole(cv::Rect(7, 5, 401, 283));
    const std::vector<cv::Matx23f> maps{
        {1, 0, 100.25f, 0, 1, 80.75f},          // Straight, between pixels.
        {0.93f, -0.37f, 150, 0.37f, 0.93f, 60}, // Turned.
        {2.7f, 0.1f, 30, -0.2f, 2.4f, 20},      // Enlarged.
        {0.3f, 0, 5, 0, 0.35f, 270},            // Shrunk, at the bottom.
        {-1.1f, 0.2f, 20, 0.1f, 1.3f, -15},     // Mirrored, and past the top and the left.
        {1.2f, 0, 380, 0, 1.1f, 250},           // Past the right and the bottom.
    };
    for (const cv::Matx23f& toPicture : maps) {
        ExpectAsOneByOne<int16_t, 32>(picture, toPicture);
        ExpectAsOneByOne<int16_t, 36>(picture, toPicture);
        ExpectAsOneByOne<int16_t, 40>(picture, toPicture);
        ExpectAsOneByOne<int16_t, 52>(picture, toPicture);
        ExpectAsOneByOne<float, 32>(picture, toPicture);
    }
}
