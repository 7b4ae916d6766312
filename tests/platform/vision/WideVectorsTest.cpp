#include "platform/vision/matching/WideVectors.h"
#include "platform/vision/matching/FeatureExtraction.h"
#include "platform/vision/matching/FloatBlur.h"
#include "platform/vision/matching/FramePyramid.h"
#include "platform/vision/matching/ScaleSpace.h"
#include "support/PrintedPages.h"

#include <opencv2/imgproc.hpp>

#include <cstring>
#include <numeric>
#include <random>

#include <gmock/gmock.h>

using namespace Testing;
using namespace Vision;

namespace {

/// Both rounds of a search, as far as it describes the frame: where the blobs lie, how large and strong they are, and
/// what their surroundings look like.
std::pair<std::vector<float>, std::vector<Feature>> Describe(const cv::Mat& grey)
{
    ScaleSpace space;
    space.Build(grey);
    std::vector<float> blobs;
    for (const Blob& blob : space.Blobs(0, 1500))
        blobs.insert(blobs.end(), {float(blob.octave), blob.position.x, blob.position.y, blob.size, blob.strength});
    std::vector features = ExtractFeatures(space, 0, 600, Facing::EveryLikely);
    std::ranges::move(ExtractFeatures(space, 600, 1500, Facing::EveryLikely), std::back_inserter(features));
    return {blobs, features};
}

/// Of values without padding, which would compare as noise.
template <typename T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

cv::Mat1b Noise(cv::Size size, unsigned seed)
{
    cv::Mat1b picture(size);
    std::mt19937 random(seed);
    std::ranges::generate(picture, [&] { return uchar(random()); });
    return picture;
}

class WideVectorBuild : public ::testing::Test {
protected:
    void TearDown() override { UseWideVectors(true); }
};

static_assert(sizeof(Feature) == sizeof(float) * 4 + sizeof(Descriptor));

} // namespace

// Pages found and corners told depend on every bit of the blobs and descriptors: the build for wider vectors must not
// round a single value otherwise than the portable one.
TEST_F(WideVectorBuild, DescribesAFrameBitForBitAsThePortableBuild)
{
    UseWideVectors(true);
    if (!WideVectors())
        GTEST_SKIP() << "This processor has no 256-bit vectors";

    const QImage view = WithSensorNoise(Photograph({{PrintedPage(7), TiltedCorners()}}), 3);
    const FramePyramid frame(view);
    const auto [wideBlobs, wideFeatures] = Describe(frame.grey);
    UseWideVectors(false);
    const auto [narrowBlobs, narrowFeatures] = Describe(frame.grey);

    EXPECT_GT(wideFeatures.size(), 1000u);
    EXPECT_TRUE(SameBits(wideBlobs, narrowBlobs));
    EXPECT_TRUE(SameBits(wideFeatures, narrowFeatures));
}

// Each octave's blur, on pictures as wide as vectors fill evenly and not, and smaller than the kernel; from bytes, as
// the finest octave is blurred, and from floats.
TEST_F(WideVectorBuild, BlursAsOpenCvDoes)
{
    UseWideVectors(true);
    std::mt19937 random(5);
    for (const cv::Size size :
         {cv::Size(720, 48), cv::Size(45, 80), cv::Size(853, 19), cv::Size(13, 11), cv::Size(6, 40)}) {
        cv::Mat1b bytes(size);
        std::ranges::generate(bytes, [&] { return uchar(random()); });
        cv::Mat1f floats;
        bytes.convertTo(floats, CV_32F);
        for (const auto& [side, sigma] : {std::pair(9, 1.52f), std::pair(9, 1.6f), std::pair(7, 1.13f)}) {
            SCOPED_TRACE(testing::Message() << size << " side " << side);
            cv::Mat1f expected, fromBytes, fromFloats;
            cv::GaussianBlur(floats, expected, {side, side}, sigma, sigma, cv::BORDER_REPLICATE);
            BlurFloats(bytes, fromBytes, side, sigma);
            BlurFloats(floats, fromFloats, side, sigma);
            const std::vector<float> all(expected.begin(), expected.end());
            EXPECT_TRUE(SameBits(all, std::vector<float>(fromBytes.begin(), fromBytes.end())));
            EXPECT_TRUE(SameBits(all, std::vector<float>(fromFloats.begin(), fromFloats.end())));
        }
    }
}

// A picture blurred into itself, as cv::GaussianBlur allows: the bytes must be read before the floats replace them.
TEST_F(WideVectorBuild, BlursAPictureIntoItself)
{
    const cv::Mat1b bytes = Noise({64, 40}, 11);
    cv::Mat1f floats;
    bytes.convertTo(floats, CV_32F);
    for (const auto& [side, sigma] : {std::pair(9, 1.6f), std::pair(7, 1.13f), std::pair(5, 0.8f)}) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        cv::Mat expected;
        BlurFloats(floats, expected, side, sigma);
        for (const cv::Mat& source : {cv::Mat(bytes), cv::Mat(floats)}) {
            cv::Mat picture = source.clone();
            BlurFloats(picture, picture, side, sigma);
            ASSERT_EQ(picture.type(), CV_32F);
            EXPECT_EQ(cv::norm(picture, expected, cv::NORM_INF), 0);
        }
    }
}

// What is done with a blurred row while the rest are still being blurred must find it final: each row is told of once,
// in order, after it is written, by our blur and where OpenCV's takes over alike.
TEST_F(WideVectorBuild, TellsOfEachRowOnceItIsBlurred)
{
    const cv::Mat1b bytes = Noise({853, 40}, 3);
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(testing::Message() << (wide ? "wide" : "portable"));
        UseWideVectors(wide);
        cv::Mat expected;
        BlurFloats(bytes, expected, 9, 1.6f);
        cv::Mat blurred;
        std::vector<int> told;
        BlurFloats(bytes, blurred, 9, 1.6f, [&](int row) {
            told.push_back(row);
            EXPECT_EQ(cv::norm(blurred.row(row), expected.row(row), cv::NORM_INF), 0) << "row " << row;
        });
        std::vector<int> rows(size_t(bytes.rows));
        std::iota(rows.begin(), rows.end(), 0);
        EXPECT_EQ(told, rows);
    }
}

// A search reuses its scale space from frame to frame, and learning from page to page, whatever their sizes: the
// layers that their peaks are looked for in while they are blurred must be made at the new size first.
TEST_F(WideVectorBuild, FindsTheSameBlobsInAScaleSpaceBuiltBeforeForAnotherSize)
{
    const FramePyramid frame(WithSensorNoise(Photograph({{PrintedPage(7), TiltedCorners()}}), 3));
    ScaleSpace reused;
    for (const cv::Size size : {cv::Size(400, 300), cv::Size(853, 479), cv::Size(120, 700), cv::Size(400, 300)}) {
        SCOPED_TRACE(testing::Message() << size);
        cv::Mat grey;
        cv::resize(frame.grey, grey, size);
        reused.Build(grey);
        ScaleSpace fresh;
        fresh.Build(grey);
        const auto spots = [](const ScaleSpace& space) {
            std::vector<float> spots;
            for (const Blob& blob : space.Blobs(0, 1500))
                spots.insert(spots.end(), {float(blob.octave), blob.position.x, blob.position.y, blob.strength});
            return spots;
        };
        EXPECT_GT(spots(fresh).size(), 100u);
        EXPECT_TRUE(SameBits(spots(reused), spots(fresh)));
    }
}

// Where OpenCV is told to leave its own vector paths alone, it adds the taps otherwise: our blur must not keep to the
// order of the path OpenCV no longer takes, or the two builds of a search part by a rounding.
TEST_F(WideVectorBuild, BlursAsOpenCvDoesWithItsOptimisationsOff)
{
    const cv::Mat1b bytes = Noise({853, 48}, 7);
    cv::Mat1f floats;
    bytes.convertTo(floats, CV_32F);
    cv::setUseOptimized(false);
    cv::Mat1f expected, blurred;
    cv::GaussianBlur(floats, expected, {9, 9}, 1.6f, 1.6f, cv::BORDER_REPLICATE);
    BlurFloats(bytes, blurred, 9, 1.6f);
    cv::setUseOptimized(true);
    EXPECT_EQ(cv::norm(blurred, expected, cv::NORM_INF), 0);
}

// Widths that vectors and words of peaks do not fill evenly, pictures smaller than the kernels, and a part of a larger
// picture, whose rows lie apart.
TEST_F(WideVectorBuild, DescribesPicturesOfAnySizeBitForBitAsThePortableBuild)
{
    UseWideVectors(true);
    if (!WideVectors())
        GTEST_SKIP() << "This processor has no 256-bit vectors";

    const FramePyramid frame(WithSensorNoise(Photograph({{PrintedPage(7), TiltedCorners()}}), 3));
    for (const cv::Size size : {cv::Size(64, 64), cv::Size(4000, 90), cv::Size(853, 479), cv::Size(1281, 17),
                                cv::Size(70, 1), cv::Size(9, 300)}) {
        cv::Mat grey;
        cv::resize(frame.grey, grey, size);
        for (const cv::Mat& picture : {grey, grey(cv::Rect(0, 0, std::max(1, size.width - 3), size.height))}) {
            SCOPED_TRACE(testing::Message() << picture.size());
            UseWideVectors(true);
            const auto [wideBlobs, wideFeatures] = Describe(picture);
            UseWideVectors(false);
            const auto [narrowBlobs, narrowFeatures] = Describe(picture);
            EXPECT_TRUE(SameBits(wideBlobs, narrowBlobs));
            EXPECT_TRUE(SameBits(wideFeatures, narrowFeatures));
        }
    }
}
