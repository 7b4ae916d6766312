#include "platform/vision/matching/PageTiles.h"
#include "platform/vision/matching/Pictures.h"
#include "platform/vision/matching/WideVectors.h"
#include "support/PrintedPages.h"

#include <opencv2/imgproc.hpp>

#include <gmock/gmock.h>

using namespace Testing;
using namespace Vision;

class PageTilesBuilt : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { UseWideVectors(GetParam()); }
    void TearDown() override { UseWideVectors(true); }
};

INSTANTIATE_TEST_SUITE_P(ForEitherVectors, PageTilesBuilt, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Wide" : "Portable"; });

TEST_P(PageTilesBuilt, TilesCutWhenWantedShowTheWholeBlurredPage)
{
    if (GetParam() && !WideVectors())
        GTEST_SKIP() << "This processor has no 256-bit vectors";
    // Of odd sizes: one whose tiles leave a margin on every side, and one whose tiles reach into the blur's mirror of
    // the picture beyond its edges, all round.
    for (const QSize size : {QSize(619, 811), QSize(642, 802)}) {
        const cv::Mat grey = ToGrey(PrintedPage(3).copy(QRect({}, size)));
        ASSERT_EQ(grey.size(), cv::Size(size.width(), size.height()));
        cv::Mat1b soft;
        cv::GaussianBlur(grey, soft, {}, Tile::SOFTNESS);

        const PageTiles page(grey);
        const std::vector<Tile>& placed = page.Placed();
        const size_t columns = size_t(size.width() / Tile::SIDE), middle = placed.size() / 2;
        ASSERT_EQ(placed.size(), columns * size_t(size.height() / Tile::SIDE));
        // Two tiles of a row in the middle first, with one between them, then the first and the last, whose blur
        // reaches beyond the picture, then the whole of the second row, tile by tile, and again.
        page.Cut({&placed[middle], &placed[middle + 2]});
        // Out of order, and one of them twice.
        page.Cut({&placed[middle + 5], &placed[middle + 4], &placed[middle + 5]});
        page.Cut({&placed.front(), &placed.back()});
        for (int twice = 0; twice < 2; ++twice) {
            for (size_t index = columns; index < 2 * columns; ++index)
                page.Cut({&placed[index]});
        }

        size_t distinct = 0;
        for (const Tile& tile : page.CutAll()) {
            const cv::Point corner(tile.centre - cv::Point2f(Tile::SIDE - 1, Tile::SIDE - 1) / 2);
            for (int y = 0; y < Tile::SIDE; ++y) {
                for (int x = 0; x < Tile::SIDE; ++x) {
                    ASSERT_EQ(tile.pixels[y][x], soft(corner.y + y, corner.x + x))
                        << size.width() << "x" << size.height() << ", " << corner << " " << x << "," << y;
                }
            }
            distinct += tile.distinct;
        }
        EXPECT_GT(distinct, placed.size() / 4);
    }
}
