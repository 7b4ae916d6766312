#include "platform/vision/matching/Evidence.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace Vision;

namespace {

constexpr int SIDE = 9;
const cv::Point2f WHERE_IN_FRAME(100, 100);

/// A page of 9 by 9 tiles of print, seen straight on in an over-exposed frame: its paper is as white as the camera
/// can tell, and its print keeps half its contrast and half its depth. Each test says what the frame shows instead.
class Weighing : public Test {
protected:
    Weighing() : frame(White())
    {
        tiles.reserve(SIDE * SIDE);
        for (int row = 0; row < SIDE; ++row) {
            for (int column = 0; column < SIDE; ++column) {
                Tile& tile = tiles.emplace_back();
                tile.centre = cv::Point2f(float(column), float(row)) * float(Tile::SIDE);
                tile.distinct = true;
                tile.look = {.brightness = 200, .contrast = 0.1f, .unevenness = 0.02f, .paper = 230, .ink = 0.5f};
                probes.push_back({&tile, Seen(tile, 0.9f, 0.05f, 0.25f)});
            }
        }
    }

    static QImage White()
    {
        QImage white(720, 1280, QImage::Format_RGB32);
        white.fill(Qt::white);
        return white;
    }

    static Tile::Comparison Seen(const Tile& tile, float likeness, float contrast, float ink)
    {
        return {tile.centre + WHERE_IN_FRAME,
                likeness,
                {.brightness = 270, .contrast = contrast, .unevenness = 0, .paper = 275, .ink = ink}};
    }

    Probe& At(int column, int row) { return probes[size_t(row * SIDE + column)]; }

    void Show(int column, int row, float likeness, float contrast, float ink)
    {
        At(column, row).seen = Seen(*At(column, row).tile, likeness, contrast, ink);
    }

    Evidence Weigh() const
    {
        std::vector<Anchor> anchors;
        for (const Probe& probe : probes)
            if (probe.Matches())
                anchors.push_back({probe.tile->centre, *probe.seen->position});
        return Evidence::Weigh(probes, PageWarp(anchors), frame);
    }

    FramePyramid frame;
    std::vector<Tile> tiles;
    std::vector<Probe> probes;
};

TEST_F(Weighing, PrintGoneFromWhitePaperIsWashedOutOnlyWhereThePrintBesideIsLighterToo)
{
    // Over-exposure lifts the print where the paper clips, but it does not erase it: beside print that is merely
    // sparser than the page's there, as deep as anywhere, print that is gone is not on the page.
    const auto printGoneAmid = [&](float contrast, float ink) {
        Show(4, 4, 0, 0, 0);
        for (int row = 3; row <= 5; ++row)
            for (int column = 3; column <= 5; ++column)
                if (row != 4 || column != 4)
                    Show(column, row, 0.85f, contrast, ink);
        return Weigh();
    };
    const Evidence sparser = printGoneAmid(0.025f, 0.25f);
    EXPECT_EQ(sparser.missing, 1);
    EXPECT_EQ(sparser.covered, 0);

    // Glare erases print, and lifts the print around it.
    const Evidence glare = printGoneAmid(0.01f, 0.05f);
    EXPECT_EQ(glare.missing, 0);
    EXPECT_EQ(glare.covered, 1);
}

TEST_F(Weighing, AParagraphOfOtherPrintAwayFromTheMatchesIsAnotherPages)
{
    // The top four rows match; below bare paper, the frame shows print as strong as the page's, and unlike it.
    for (int column = 0; column < SIDE; ++column) {
        Tile& gap = tiles[size_t(4 * SIDE + column)];
        gap.distinct = false;
        gap.look = {.brightness = 250, .contrast = 0, .unevenness = 0, .paper = 230, .ink = 0};
        Show(column, 4, 0, 0, 0);
        for (int row = 5; row < SIDE; ++row)
            At(column, row).seen.reset();
    }

    // A few tiles of it are what a curl that the warp did not follow looks like.
    for (int row = 5; row < 8; ++row)
        for (int column = 0; column < 3; ++column)
            Show(column, row, 0.05f, 0.05f, 0.25f);
    const Evidence curl = Weigh();
    EXPECT_EQ(curl.unexplained, 9);
    EXPECT_TRUE(curl.ProvesPage());

    // A whole paragraph of it is another page's.
    for (int row = 5; row < SIDE; ++row)
        for (int column = 0; column < SIDE; ++column)
            Show(column, row, 0.05f, 0.05f, 0.25f);
    const Evidence paragraph = Weigh();
    EXPECT_EQ(paragraph.otherText, 36);
    EXPECT_FALSE(paragraph.ProvesPage());
}

// Only the far end of the page is in view, its two lowest rows. The plane through them says how the rest lies: a
// sheet steeply held is some five times nearer at its top; one whose top would be fifteen times nearer than its foot is
// the plane of a fragment that another page shares, laid out where nothing shows it wrong.
TEST_F(Weighing, APageIsProvenOnlyWhereThePlaneOfItsPartInViewLaysItOutAsASheetCanLie)
{
    const auto seenFarEnd = [&](float nearer) {
        for (Probe& probe : probes) {
            const cv::Point2f centre = probe.tile->centre;
            if (centre.y < (SIDE - 2) * Tile::SIDE) {
                probe.seen.reset();
                continue;
            }
            const float top = -Tile::SIDE / 2.f, bottom = (SIDE - 0.5f) * Tile::SIDE;
            const float depth = 1 + (nearer - 1) * (centre.y - top) / (bottom - top);
            probe.seen = Seen(*probe.tile, 0.9f, 0.05f, 0.25f);
            probe.seen->position = cv::Point2f(360, 900) + 30 * (centre - cv::Point2f(128, bottom)) / depth;
        }
        return Weigh();
    };
    const Evidence held = seenFarEnd(5);
    EXPECT_EQ(held.matching, 2 * SIDE);
    EXPECT_TRUE(held.ProvesPage());
    EXPECT_FALSE(seenFarEnd(15).ProvesPage());
}

} // namespace
