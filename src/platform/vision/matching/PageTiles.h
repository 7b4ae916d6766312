#pragma once

#include "platform/vision/matching/FramePyramid.h"

#include <array>
#include <optional>

namespace Vision {

/// A small square of a page: little enough to be flat even where the page is not.
struct Tile {
    static constexpr int SIDE = 32;
    /// Tiles are cut from the page blurred by this much, about as soft as a camera sees it.
    static constexpr double SOFTNESS = 1.35;

    /// What a square looks like whatever is printed on it.
    struct Look {
        /// Counted into the brightness, so that ratios stay sensible in the dark.
        static constexpr float BLACK_LEVEL = 20;

        float brightness = 0;
        /// The strength of its details, relative to the brightness.
        float contrast = 0;
        /// How much the lightest spots of its parts differ. On paper they are all the paper; at the edge of a finger or
        /// a shadow they are not.
        float unevenness = 0;
        /// How light the paper between the print is: the lightest spots of its parts, on average.
        float paper = 0;
        /// How far below the paper the darkest print reaches, relative to the brightness. Print that is merely
        /// sparser than the page's keeps it; glare lifts it.
        float ink = 0;
    };

    /// What was seen where the tile was expected.
    struct Comparison {
        /// Where the tile's centre fits best; nothing if that is too far from where it was expected.
        std::optional<cv::Point2f> position;
        /// The correlation of the details there, up to 1.
        float likeness = 0;
        Look look;
    };

    /// How far from the expected place a tile is looked for. A near search widens to a close one when it must.
    enum class Search { Near, Close, Wide };

    using Details = std::array<std::array<float, SIDE>, SIDE>;

    /// Leaves the print unset until the tile is cut: a page has hundreds of tiles, and a check that fails near its
    /// seeds cuts few of them.
    Tile() {} // NOLINT(modernize-use-equals-default): a defaulted one zeroes the print of every tile.

    /// `toFrame` takes offsets from the centre to the frame. Nothing if the tile lies outside it.
    std::optional<Comparison> Compare(const FramePyramid& frame, const cv::Matx23f& toFrame, Search search) const;

    cv::Point2f centre;
    int16_t pixels[SIDE][SIDE];
    double mean = 0;
    /// The pixels without the means of their rows and columns, and their variance.
    Details details;
    float variance = 0;
    Look look;
    /// Whether it shows enough to be located in both directions. Bare paper and ruled lines do not.
    bool distinct = false;
};

/// A page cut into tiles. Where the page is somewhere else in the frame, its alignment fails after a few tiles near
/// the seeds, so a tile is cut from the picture only when it is first wanted. Cutting is not for two threads at once:
/// an alignment that is handed on has had all of them cut.
class PageTiles {
public:
    /// `scale` is the size of `grey` relative to the page's picture as it was learned.
    explicit PageTiles(cv::Mat grey, float scale = 1);

    /// How much of the learned picture one tile covers, in tiles of that picture. Counts of tiles are weighed by it.
    float TileArea() const { return 1 / (scale * scale); }

    /// Every tile where it lies on the page; only those cut show the print.
    const std::vector<Tile>& Placed() const { return _tiles; }
    /// Cuts those of the tiles that are not cut yet. Each is blurred on its own: most pages checked are not in view,
    /// and their alignment fails after the few tiles next to the seeds.
    void Cut(const std::vector<const Tile*>& tiles) const;
    const std::vector<Tile>& CutAll() const;

    cv::Size size;
    float scale;

private:
    void CutTile(size_t index) const;

    mutable cv::Mat _picture;
    size_t _columns = 0;
    mutable std::vector<bool> _cut;
    mutable size_t _uncut = 0;
    mutable std::vector<Tile> _tiles;
};

} // namespace Vision
